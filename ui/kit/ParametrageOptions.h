#pragma once
// What the options editor does with its wrappers, apart from its windows:
// the grid's rows are the options numbered from row 1 (row 0 holds the
// titles), so row r shows option r - 1; the column widths are shared by
// every editor of the program; typing in the grid goes to the first
// option whose path is not below the typed text; the buttons and the
// pop-up command restore defaults, and in direct mode each change is
// copied into the option record at once (Valider). Main thread only.
#include <cstdint>
#include <vector>

#include "platform/Texte.h"

class TOptionsWrapper;
struct TFont;

namespace ParametrageOptions {

// The grid's columns by internal name, in their order.
inline constexpr const char16_t* kColonnes[] = {u"colProp", u"colDesc", u"colType", u"colVal"};
inline constexpr const char16_t* kTitresColonnes[] = {u"Identifiant", u"Description", u"Type", u"Valeur"};
// How the spare width of the grid is shared among them.
inline constexpr int32_t kPoidsColonnes[] = {3, 2, 2, 2};

// The program-wide widths, in the columns' order: 150, 250, 70, 120 at
// start; each editor starts from them and writes its own back on closing.
std::vector<int32_t>& LargeursColonnes();

// What option AOption shows in the column at AColonne (kColonnes' order):
// its path, its description, its type, its value.
Chaine TexteOption(const TOptionsWrapper& AWrapper, int32_t AColonne, int32_t AOption);
// The widest text of that column over the wrapper's options, each in
// APolice, in bold for an option whose row is (its value is not its
// default).
int32_t LargeurTextesColonne(const TOptionsWrapper& AWrapper, int32_t AColonne, const TFont& APolice);
// For the tests: the widths of the start.
void ReinitialiserLargeursColonnes();

// The option shown by a grid row (-1 for the title row).
inline int32_t OptionDeLigne(int32_t ALigne) { return ALigne - 1; }

// The row of the first option, in option order, whose path is not below
// ATexte without regard to case; past the last row (options + 1) when
// every path is below it.
int32_t LigneSaisie(const TOptionsWrapper& AWrapper, const Chaine& ATexte);

// The value of the option of a row edited (a Boolean toggled, the others
// through the wrapper's input service), then validated in direct mode.
void EditerLigne(TOptionsWrapper& AWrapper, int32_t ALigne, void* AParent, bool AModeDirect);
// Every option back to its default, then validated in direct mode.
void ValeursParDefaut(TOptionsWrapper& AWrapper, bool AModeDirect);
// The options of these rows back to their defaults (rows outside the
// options are skipped), then validated in direct mode.
void ValeursParDefautLignes(TOptionsWrapper& AWrapper, const std::vector<int32_t>& ALignes, bool AModeDirect);

}  // namespace ParametrageOptions
