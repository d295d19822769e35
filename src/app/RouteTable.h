#pragma once

namespace components {
class Navigator;
}

/// Tells the navigator which screen each route leads to.
void addRoutes(components::Navigator &navigator);
