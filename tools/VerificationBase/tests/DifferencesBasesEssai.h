#pragma once
// What differs between two bases of the product, table by table, for the
// tests that compare a verified or published base with its file.
#include <set>
#include <string>

class TBaseXiVlm;

namespace DifferencesBasesEssai {

// From the first base to the second, table by table in the base's order:
// "<table> <numéro> supprimé|ajouté", "<table> <numéro> <champ>" for each
// field whose value changed. Both bases must hold the same tables.
std::set<std::string> Differences(TBaseXiVlm& AAvant, TBaseXiVlm& AApres);

}  // namespace DifferencesBasesEssai
