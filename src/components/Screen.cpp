/*
 * Lets a screen leave the stack only while it is the navigator's current one.
 */
#include "components/Screen.h"

namespace components {

bool Screen::isShown() const
{
    return navigator().screen() == this;
}

void Screen::back()
{
    pop();
}

void Screen::pop()
{
    if (isShown())
        navigator().pop();
}

} // namespace components
