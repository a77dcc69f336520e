// Boost.JSON is used header-only, which asks for its sources in exactly one translation unit.
#include <boost/json/src.hpp>
