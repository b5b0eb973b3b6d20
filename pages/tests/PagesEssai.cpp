#include "pages/tests/PagesEssai.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/tests/DossierSourcesEssai.h"

namespace PagesEssai {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

Chaine Trim(const Chaine& ATexte) {
  const auto blanc = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  size_t debut = 0;
  size_t fin = ATexte.size();
  while (debut < fin && blanc(ATexte[debut])) ++debut;
  while (fin > debut && blanc(ATexte[fin - 1])) --fin;
  return ATexte.substr(debut, fin - debut);
}

// The text directly under an element (its text and character-data
// children), trimmed.
Chaine TextePropre(const IXMLNode& ANoeud) {
  Chaine texte;
  for (const IXMLNode& enfant : ANoeud.Enfants())
    if (enfant.TypeNoeud() == TEXT_NODE || enfant.TypeNoeud() == CDATA_SECTION_NODE) texte += enfant.ValeurNoeud();
  return Trim(texte);
}

std::map<Chaine, Chaine> Attributs(const IXMLNode& ANoeud) {
  std::map<Chaine, Chaine> attributs;
  for (const IXMLNode& attribut : ANoeud.SelectionnerNoeuds(u"@*"))
    attributs[attribut.NomNoeud()] = attribut.ValeurNoeud();
  return attributs;
}

constexpr size_t kDifferencesMax = 40;

// AChemin: the node's path, its rank among its parent's elements in brackets.
void Comparer(const IXMLNode& AAttendu, const IXMLNode& AObtenu, const std::string& AChemin,
              std::vector<std::string>& ADifferences) {
  if (ADifferences.size() >= kDifferencesMax) return;
  const std::string& chemin = AChemin;
  if (AAttendu.NomNoeud() != AObtenu.NomNoeud()) {
    ADifferences.push_back(AChemin + ": attendu <" + U8(AAttendu.NomNoeud()) + ">, obtenu <" +
                           U8(AObtenu.NomNoeud()) + ">");
    return;
  }
  const std::map<Chaine, Chaine> attendus = Attributs(AAttendu);
  const std::map<Chaine, Chaine> obtenus = Attributs(AObtenu);
  for (const auto& [nom, valeur] : attendus) {
    const auto trouve = obtenus.find(nom);
    if (trouve == obtenus.end())
      ADifferences.push_back(chemin + "/@" + U8(nom) + ": attendu \"" + U8(valeur) + "\", absent");
    else if (trouve->second != valeur)
      ADifferences.push_back(chemin + "/@" + U8(nom) + ": attendu \"" + U8(valeur) + "\", obtenu \"" +
                             U8(trouve->second) + "\"");
  }
  for (const auto& [nom, valeur] : obtenus)
    if (!attendus.contains(nom))
      ADifferences.push_back(chemin + "/@" + U8(nom) + ": en trop, \"" + U8(valeur) + "\"");
  const Chaine texteAttendu = TextePropre(AAttendu);
  const Chaine texteObtenu = TextePropre(AObtenu);
  if (texteAttendu != texteObtenu)
    ADifferences.push_back(chemin + "/text(): attendu \"" + U8(texteAttendu) + "\", obtenu \"" + U8(texteObtenu) +
                           "\"");
  const std::vector<IXMLNode> enfantsAttendus = EnfantsElements(AAttendu);
  const std::vector<IXMLNode> enfantsObtenus = EnfantsElements(AObtenu);
  const size_t communs = std::min(enfantsAttendus.size(), enfantsObtenus.size());
  for (size_t i = 0; i < communs; ++i)
    Comparer(enfantsAttendus[i], enfantsObtenus[i],
             chemin + "/" + U8(enfantsObtenus[i].NomNoeud()) + "[" + std::to_string(i + 1) + "]", ADifferences);
  for (size_t i = communs; i < enfantsAttendus.size() && ADifferences.size() < kDifferencesMax; ++i)
    ADifferences.push_back(chemin + ": enfant " + std::to_string(i + 1) + " attendu, absent: " +
                           U8(enfantsAttendus[i].Xml()).substr(0, 300));
  for (size_t i = communs; i < enfantsObtenus.size() && ADifferences.size() < kDifferencesMax; ++i)
    ADifferences.push_back(chemin + ": enfant " + std::to_string(i + 1) + " en trop: " +
                           U8(enfantsObtenus[i].Xml()).substr(0, 300));
}

std::string Echapper(ChaineVue ATexte, bool AAttribut) {
  std::string resultat;
  for (const char c : U8(ATexte)) {
    switch (c) {
      case '&': resultat += "&amp;"; break;
      case '<': resultat += "&lt;"; break;
      case '>': resultat += "&gt;"; break;
      case '"': resultat += AAttribut ? "&quot;" : "\""; break;
      case '\r': resultat += "&#13;"; break;
      case '\n': resultat += AAttribut ? "&#10;" : "\n"; break;
      case '\t': resultat += AAttribut ? "&#9;" : "\t"; break;
      default: resultat += c;
    }
  }
  return resultat;
}

void Indenter(const IXMLNode& ANoeud, int AProfondeur, std::string& ASortie) {
  const std::string marge(static_cast<size_t>(2 * AProfondeur), ' ');
  ASortie += marge + "<" + U8(ANoeud.NomNoeud());
  for (const IXMLNode& attribut : ANoeud.SelectionnerNoeuds(u"@*"))
    ASortie += " " + U8(attribut.NomNoeud()) + "=\"" + Echapper(attribut.ValeurNoeud(), true) + "\"";
  const std::vector<IXMLNode> enfants = EnfantsElements(ANoeud);
  Chaine texte;
  for (const IXMLNode& enfant : ANoeud.Enfants())
    if (enfant.TypeNoeud() == TEXT_NODE || enfant.TypeNoeud() == CDATA_SECTION_NODE) texte += enfant.ValeurNoeud();
  texte = Trim(texte);
  if (enfants.empty() && texte.empty()) {
    ASortie += "/>\n";
    return;
  }
  ASortie += ">";
  if (enfants.empty()) {
    ASortie += Echapper(texte, false) + "</" + U8(ANoeud.NomNoeud()) + ">\n";
    return;
  }
  ASortie += "\n";
  if (!texte.empty()) ASortie += marge + "  " + Echapper(texte, false) + "\n";
  for (const IXMLNode& enfant : enfants) Indenter(enfant, AProfondeur + 1, ASortie);
  ASortie += marge + "</" + U8(ANoeud.NomNoeud()) + ">\n";
}

std::filesystem::path DossierAttendus() {
  return std::filesystem::path(DossierSourcesEssai()) / "pages" / "tests" / "donnees";
}

bool Active(const char* AVariable) {
  const char* valeur = std::getenv(AVariable);
  return valeur != nullptr && std::string(valeur) == "1";
}

// The request of an answer, with who asked it and when, indented as the
// golden files are.
std::string TexteRequete(const TReponse& AReponse) {
  const IXMLDocument document = TDocumentXml::Creer();
  const IXMLNode cas = document.CreerElement(u"CasEssai");
  document.SetElementDocument(cas);
  cas.EcrireAttribut(u"Compte", DepuisUtf8(AReponse.Cas));
  cas.EcrireAttribut(u"Espace", IntToStr(AReponse.Espace));
  cas.EcrireAttribut(u"Fonction", AReponse.Fonction);
  cas.EcrireAttribut(u"Instant", FormatDateTime(u"yyyy-mm-dd hh:nn:ss", AReponse.Instant));
  const auto ajouter = [&](ChaineVue ANom, const Chaine& AXml) {
    const IXMLNode noeud = cas.AjouterEnfant(document.CreerElement(ANom));
    if (AXml.empty()) return;
    const IXMLDocument contenu = TDocumentXml::Creer();
    contenu.ChargerXml(AXml);
    // What changes from one session to the next (the session key, the
    // time taken) is left out: the check reads the rows only.
    const IXMLNode racine = contenu.ElementDocument();
    for (const IXMLNode& variable : racine.SelectionnerNoeuds(u"Cle | Chrono")) racine.RetirerEnfant(variable);
    noeud.AjouterEnfant(document.ImporterNoeud(racine, true));
  };
  ajouter(u"Connexion", AReponse.Connexion);
  ajouter(u"Requete", AReponse.Requete);
  return XmlIndente(cas);
}

}  // namespace

std::string DifferencesXml(const IXMLNode& AAttendu, const IXMLNode& AObtenu) {
  std::vector<std::string> differences;
  if (!AAttendu || !AObtenu)
    differences.push_back(!AAttendu && !AObtenu ? std::string() : (AAttendu ? "réponse vide" : "attendu vide"));
  else
    Comparer(AAttendu, AObtenu, "/" + U8(AObtenu.NomNoeud()), differences);
  std::string texte;
  for (const std::string& difference : differences)
    if (!difference.empty()) texte += "  " + difference + "\n";
  return texte;
}

std::string XmlIndente(const IXMLNode& ARacine) {
  std::string sortie;
  if (ARacine) Indenter(ARacine, 0, sortie);
  return sortie;
}

::testing::AssertionResult ConformeAuFichier(const TReponse& AReponse, const std::string& ANom) {
  const std::filesystem::path fichier = DossierAttendus() / (ANom + ".xml");
  const bool reecrire = Active("MK_REECRIRE_ATTENDUS");
  if (reecrire || Active("MK_ECRIRE_REQUETES")) {
    std::filesystem::create_directories(fichier.parent_path());
    std::ofstream sortie(DossierAttendus() / (ANom + ".requete.xml"), std::ios::binary | std::ios::trunc);
    sortie << TexteRequete(AReponse);
    if (!sortie) return ::testing::AssertionFailure() << "impossible d'écrire la requête de " << ANom;
  }
  if (reecrire) {
    std::filesystem::create_directories(fichier.parent_path());
    std::ofstream sortie(fichier, std::ios::binary | std::ios::trunc);
    sortie << XmlIndente(AReponse.Racine());
    if (!sortie) return ::testing::AssertionFailure() << "impossible d'écrire " << fichier.string();
    return ::testing::AssertionSuccess() << "réécrit " << fichier.string();
  }
  std::ifstream entree(fichier, std::ios::binary);
  if (!entree)
    return ::testing::AssertionFailure() << "pas de fichier attendu " << fichier.string()
                                         << " (MK_REECRIRE_ATTENDUS=1 l'écrit)\nréponse :\n"
                                         << XmlIndente(AReponse.Racine());
  std::stringstream contenu;
  contenu << entree.rdbuf();
  const IXMLDocument attendu = TDocumentXml::Creer();
  try {
    attendu.ChargerOctets(contenu.str());
  } catch (const std::exception& e) {
    return ::testing::AssertionFailure() << fichier.string() << " illisible : " << U8(MessageException(e));
  }
  const std::string differences = DifferencesXml(attendu.ElementDocument(), AReponse.Racine());
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "la réponse diffère de " << fichier.string() << " :\n"
                                       << differences << "réponse :\n"
                                       << XmlIndente(AReponse.Racine());
}

}  // namespace PagesEssai
