#pragma once
// TListesOngletsProfesseur: what a teacher's login answer offered him, tab
// by tab: the classes and the groups of each tab's list (the general list,
// the lists under each "Onglet" node, and those under each pillar of the
// competence tabs). The teacher's session keeps it, so that a request of a
// tab cannot reach a class, a group or a pupil its list did not show: the
// browser only ever received those, and any other was forged. A tab that
// has no list of its own is bounded by the general list, which holds every
// class and group the teacher works with.
//
// Filled once per successful login, read by every later request. Main
// thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/DocumentXml.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "web/HttpRessource.h"

class TBaseXiVlm;
class TXmlDonnee;

class TListesOngletsProfesseur {
 public:
  // Reads the lists written under ANoeud (the teacher's inner "Ressource"
  // node, before its numbers became tokens).
  void Lire(const IXMLNode& ANoeud, const TXmlDonnee& AXmlDonnee);
  void Vider() { FListes.clear(); }

  bool OngletAvecListes(TypeGenreOngletInternet AOnglet) const { return FListes.contains(AOnglet); }
  // False when a child of ARacine (numbers already made rows again) names
  // a class ("Classe", always read as a class, as the handlers read it; or
  // "Ressource" G = 1), a group ("Groupe"; "Ressource" G = 2) or a pupil
  // ("Eleve", the pupils of a selection under it; "Ressource" G = 4) that
  // the lists of AOnglet do not reach; a pupil is reached through the
  // classes and groups he belongs to. A node whose number does not read is
  // refused; number 0 names nothing. Without a tab (AOnglet empty: the
  // request's tab is not one the session may use for it) any class, group
  // or pupil named is refused.
  bool Autorise(const IXMLNode& ARacine, std::optional<TypeGenreOngletInternet> AOnglet,
                const TXmlDonnee& AXmlDonnee, TBaseXiVlm& ABase) const;
  // Whether a child of ARacine names a class, a group or a pupil (with a
  // number other than 0), so that its tab matters.
  static bool NommeDesLignes(const IXMLNode& ARacine, const TXmlDonnee& AXmlDonnee);

 private:
  struct TListes {
    std::set<uint32_t> Classes;
    std::set<uint32_t> Groupes;
  };
  // Calls AFaire with the kind, whether the number read and the row, for
  // every class, group and pupil ARacine's children name.
  static void PourChaqueLigne(const IXMLNode& ARacine, const TXmlDonnee& AXmlDonnee,
                              const std::function<void(TypeHttpRessource, bool, uint32_t)>& AFaire);
  // Adds the "Classe" children of ANoeud (G = 2 for a group) to the tab.
  void LireClasses(const IXMLNode& ANoeud, TypeGenreOngletInternet AOnglet, const TXmlDonnee& AXmlDonnee);

  std::map<TypeGenreOngletInternet, TListes> FListes;
};
