#include "support/StandIn.h"

#include <gtest/gtest.h>

StandIn::StandIn(backoffice::Book book) : Server(std::move(book))
{
    EXPECT_TRUE(listen());
    setUpRepresentative(address());
}
