#pragma once

#include "text/Text.h"

namespace pravone {

// The fourteen orders of a job, and Unknown for every other keyword.
enum class Order {
    Attendre,
    Commande,
    Executer,
    Fintest,
    Goto,
    Log,
    Message,
    Notes,
    Operation,
    Parametre,
    Question,
    Repere,
    Si,
    Variable,
    Unknown,
};

// The order an upper-case keyword names, in any of its accepted forms (A, ATT, ATTENDRE...).
Order orderOf(TextView keyword);

// The one-letter code the editor writes for an order ('A' for ATTENDRE); 0 for Unknown.
char16_t orderCode(Order order);

}  // namespace pravone
