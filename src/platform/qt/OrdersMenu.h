#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace pravone {

// The single menu "Ordres" with every command of the program, built into the menu bar. Each
// action and sub-menu is named after its menu item ("cre", "lan", "cou(2)", "f(14)").
struct OrdersMenu {
    QMenu* menu = nullptr;
    QHash<QString, QAction*> actions;

    QAction* operator[](const QString& name) const { return actions.value(name); }
};

OrdersMenu buildOrdersMenu(QMenuBar* bar);

}  // namespace pravone
