#pragma once

#include "platform/headless/key_script.h"

#include <random>
#include <string>
#include <vector>

// Random key scripts drawn from every key the keyboard can send.
namespace vantro::testsupport {

struct RandomScript {
    std::vector<platform::ScriptStep> steps;
    // The keys in key-script notation; Home, End, PgUp, PgDn, Ins and Del, which key
    // scripts cannot type, are written {Home} and so on.
    std::string text;
};

// A script of 10 to 200 keys, weighted towards what moves a program on (digits, Enter,
// letters) while every other key still comes up in most scripts.
RandomScript randomKeyScript(std::mt19937& random);

} // namespace vantro::testsupport
