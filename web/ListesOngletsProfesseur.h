#pragma once
// TListesOngletsProfesseur: what a teacher's login answer offered him, tab
// by tab: the classes and the groups of each tab's list (the general list,
// the lists under each "Onglet" node, and those under each pillar of the
// competence tabs). The teacher's session keeps it, so that a request of a
// tab cannot reach a class, a group or a pupil its list did not show: the
// browser only ever received those, and any other was forged. A tab without
// lists restricts nothing.
//
// Filled once per successful login, read by every later request. Main
// thread only.
#include <cstdint>
#include <map>
#include <set>

#include "platform/DocumentXml.h"
#include "tables/reference/Type_GenreOngletInternet.h"

class TBaseXiVlm;
class TXmlDonnee;

class TListesOngletsProfesseur {
 public:
  // Reads the lists written under ANoeud (the teacher's inner "Ressource"
  // node, before its numbers became tokens).
  void Lire(const IXMLNode& ANoeud, const TXmlDonnee& AXmlDonnee);
  void Vider() { FListes.clear(); }

  bool OngletAvecListes(TypeGenreOngletInternet AOnglet) const { return FListes.contains(AOnglet); }
  // False when a "Classe", "Groupe" or "Eleve" child of ARacine (numbers
  // already made rows again) names a class, a group or a pupil that the
  // lists of AOnglet do not reach; a pupil is reached through the classes
  // and groups he belongs to. A node whose number does not read is refused.
  bool Autorise(const IXMLNode& ARacine, TypeGenreOngletInternet AOnglet, const TXmlDonnee& AXmlDonnee,
                TBaseXiVlm& ABase) const;

 private:
  struct TListes {
    std::set<uint32_t> Classes;
    std::set<uint32_t> Groupes;
  };
  // Adds the "Classe" children of ANoeud (G = 2 for a group) to the tab.
  void LireClasses(const IXMLNode& ANoeud, TypeGenreOngletInternet AOnglet, const TXmlDonnee& AXmlDonnee);

  std::map<TypeGenreOngletInternet, TListes> FListes;
};
