/*
 * Maps job keywords to orders, and orders to their one-letter codes, through one table of each
 * order's short, middle and long forms.
 */
#include "jobs/Orders.h"

#include <array>

namespace pravone {

namespace {

struct OrderForms {
    Order order;
    TextView forms[3];
};

// Every keyword form the job grammar accepts; GOTO, SI and LOG have two forms only.
constexpr std::array<OrderForms, 14> kOrders = {{
    {Order::Attendre, {u"A", u"ATT", u"ATTENDRE"}},
    {Order::Commande, {u"C", u"CDE", u"COMMANDE"}},
    {Order::Executer, {u"E", u"EXC", u"EXECUTER"}},
    {Order::Fintest, {u"F", u"FIN", u"FINTEST"}},
    {Order::Goto, {u"G", u"GOTO", u""}},
    {Order::Log, {u"L", u"LOG", u""}},
    {Order::Message, {u"M", u"MSG", u"MESSAGE"}},
    {Order::Notes, {u"N", u"NOTE", u"NOTES"}},
    {Order::Operation, {u"O", u"OPE", u"OPERATION"}},
    {Order::Parametre, {u"P", u"PRM", u"PARAMETRE"}},
    {Order::Question, {u"Q", u"QST", u"QUESTION"}},
    {Order::Repere, {u"R", u"REP", u"REPERE"}},
    {Order::Si, {u"S", u"SI", u""}},
    {Order::Variable, {u"V", u"VAR", u"VARIABLE"}},
}};

}  // namespace

Order orderOf(TextView keyword) {
    // No form exceeds nine characters (OPERATION, PARAMETRE), so empty or longer keywords are
    // rejected before the scan.
    if (keyword.empty() || keyword.size() > 9) return Order::Unknown;
    for (const OrderForms& entry : kOrders) {
        // Each entry's forms begin with its one-letter form, so "QST" is only compared against the
        // forms of QUESTION.
        if (entry.forms[0][0] != keyword[0]) continue;
        for (TextView form : entry.forms) {
            if (!form.empty() && form == keyword) return entry.order;
        }
    }
    return Order::Unknown;
}

char16_t orderCode(Order order) {
    // The table is indexed by enum value, so kOrders must keep the Order enumeration's order.
    return order == Order::Unknown ? 0 : kOrders[static_cast<int>(order)].forms[0][0];
}

}  // namespace pravone
