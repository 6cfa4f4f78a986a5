/*
 * Builds the single "Ordres" menu into a menu bar from constant tables, each row giving an object
 * name, a caption and an optional shortcut. addItems turns the rows into actions, and addSubMenu
 * adds named sub-menus. Both record what they create in the result's hash under its object name,
 * so a lookup by name finds actions and sub-menus alike. The order of the calls in buildOrdersMenu
 * is the order the items show in the menu.
 */
#include "OrdersMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace pravone {

namespace {

// One menu item: its name, caption and shortcut (empty for none).
struct Item {
    // Becomes the action's object name and its key in OrdersMenu::actions; names must differ,
    // since QHash::insert replaces an earlier entry with the same key.
    const char* name;
    const char16_t* caption;
    const char* shortcut;
};

constexpr Item kTop[] = {
    {"cre", u"&Créer un travail", "Ctrl+C"},  {"int", u"&Interrompre l'attente", "Ctrl+I"},
    {"lan", u"&Lancer le travail", "Ctrl+L"}, {"arr", u"A&rrêter le travail", "Ctrl+A"},
    {"qui", u"&Quitter", "Ctrl+Q"},           {"sup", u"&Supprimer le travail", "Ctrl+S"},
    {"tes", u"&Tester le travail", "Ctrl+T"}, {"vis", u"&Visualiser le .log", "Ctrl+V"},
};

constexpr Item kModify[] = {
    {"enl", u"&Enlever la ligne", "Ctrl+E"},
    {"rec", u"&Rectifier la ligne", "Ctrl+R"},
};

constexpr Item kAdd[] = {
    {"mes", u"un message d'&Attente", "Ctrl+F1"},
    {"bla", u"une ligne &Blanche", "Ctrl+F2"},
    {"cde", u"une &Commande", "Ctrl+F3"},
    {"att", u"un &Délai d'attente", "Ctrl+F4"},
    {"fin", u"un test de &Fin", "Ctrl+F5"},
    {"got", u"un \"&Go to\"", "Ctrl+F6"},
    {"par", u"un fic&Hier en \"parcourant\"", "Ctrl+F7"},
    {"opl", u"&Log oui|non", "Ctrl+F8"},
    {"man", u"un fichier \"&Manuellement\"", "Ctrl+F9"},
    {"com", u"une &Note", "Ctrl+F11"},
    {"ope", u"une &Opération", "Ctrl+F12"},
    {"prm", u"un &Paramètre", "Shift+F1"},
    {"que", u"une &Question", "Shift+F2"},
    {"rep", u"un &Repére (étiquette)", "Shift+F3"},
    {"si", u"un &Si", "Shift+F4"},
    {"vari", u"une &Variable", "Shift+F5"},
};

constexpr Item kMove[] = {
    {"hau", u"&Haut", "Ctrl+H"},
    {"bas", u"&Bas", "Ctrl+B"},
};

// Beyond the original menu: takes the last change of the job back.
constexpr Item kUndo[] = {
    {"ann", u"A&nnuler la modification", "Ctrl+Z"},
};

// The digit in each name is the index MainWindow's connectMenu passes to cou_Click, 0 to 3.
constexpr Item kColors[] = {
    {"cou(0)", u"fond cadre", "F2"},
    {"cou(1)", u"caractères cadre", "F3"},
    {"cou(2)", u"fond texte", "F4"},
    {"cou(3)", u"caractères texte", "F5"},
};

// The line formats: a reference, its items do nothing.
constexpr const char16_t* kFormats[] = {
    u"    £Constante    %Paramètre    §Variable    &&Zones    ",
    u"ATTendre:en secondes",
    u"CoMmanDe:ordre,nom 1[,nom 2]",
    u"EXeCuter:Exécutable ou fichier [ paramètres ]",
    u"FINtest:fréquence test de fin en secondes",
    u"GOTO:repère",
    u"LOG:oui ou non",
    u"MeSsaGe:Message",
    u"NOTEs:remarques",
    u"OPEration:&zone,opération,valeur ou &zone",
    u"PaRaMetre:description du paramètre",
    u"QueSTion:texte",
    u"REPere:Etiquette",
    u"SI <=>#C ou ?,argument 1,[argument 2],repère",
    u"VARiable:valeur",
};

// The captions hold accented letters, so they are kept as UTF-16 literals and converted here
// rather than read as Latin-1.
QString qtext(const char16_t* text) {
    return QString::fromUtf16(text);
}

// N is deduced from the array, so each table is walked whole without a separate count.
template <std::size_t N>
void addItems(QMenu* menu, const Item (&items)[N], OrdersMenu& result) {
    for (const Item& item : items) {
        QAction* action = menu->addAction(qtext(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        // An empty string is the table's way of saying "no shortcut"; only its first character is
        // checked.
        if (item.shortcut[0] != '\0')
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        result.actions.insert(action->objectName(), action);
    }
}

QMenu* addSubMenu(QMenu* parent, const char* name, const char16_t* caption, OrdersMenu& result) {
    QMenu* sub = parent->addMenu(qtext(caption));
    sub->setObjectName(QString::fromLatin1(name));
    // The sub-menu's own action goes into the hash too, so enableMenu, which walks every stored
    // action, also disables the sub-menus.
    result.actions.insert(sub->objectName(), sub->menuAction());
    return sub;
}

}  // namespace

OrdersMenu buildOrdersMenu(QMenuBar* bar) {
    OrdersMenu result;
    result.menu = bar->addMenu(qtext(u"                &Ordres                "));
    result.menu->setObjectName(QStringLiteral("ord"));

    addItems(result.menu, kTop, result);

    QMenu* modify = addSubMenu(result.menu, "mod", u"&Modifier le travail", result);
    addItems(modify, kModify, result);
    // "ajo" and "dep" are nested inside "mod", two levels below "Ordres".
    addItems(addSubMenu(modify, "ajo", u"&Ajouter", result), kAdd, result);
    addItems(addSubMenu(modify, "dep", u"&Déplacer la ligne vers le", result), kMove, result);
    // Added after the "dep" sub-menu, so the undo item appears below it.
    addItems(modify, kUndo, result);

    addItems(addSubMenu(result.menu, "cha", u"c&Hanger les couleurs", result), kColors, result);

    constexpr Item help[] = {{"aid", u"&Aide", "F1"}};
    addItems(result.menu, help, result);

    QMenu* formats = addSubMenu(result.menu, "f0", u"&Format lignes pour *.TRV", result);
    int index = 0;
    for (const char16_t* caption : kFormats) {
        QAction* action = formats->addAction(qtext(caption));
        // The names run from "f(0)" to "f(14)" in table order; these actions get no shortcut and
        // connectMenu connects no handler to them.
        action->setObjectName(QStringLiteral("f(%1)").arg(index++));
        result.actions.insert(action->objectName(), action);
    }
    return result;
}

}  // namespace pravone
