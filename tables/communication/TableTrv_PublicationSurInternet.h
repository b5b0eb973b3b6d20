#pragma once
// The web publication settings, held as a tree of named nodes. A node is
// named by its parent's ident, its name and its Indice; a category groups
// children, any other node holds one typed variable as text in the web
// codec's notation. The tree as read here:
//   "Espace" [space kind]  the space (Publie), with the variable "Theme" and
//       the category "Onglet" [0], whose descendants named "Onglet" [tab
//       kind] are the space's tabs, at any depth;
//   "Onglets" [0]  one category "Onglet" [tab kind] per tab, holding its
//       setting variables;
//   "Divers" [0]  the category "EnvoiEmail" with "Webmaster" and
//       "Secretariat".
// A missing node, or a node of another type, reads as the default (False,
// 0, empty); no reader raises. Main thread only.
#include <cstdint>
#include <unordered_set>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/Ensemble.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/communication/Type_HttpVariable.h"

struct TypePublicationSurInternet {
  uint32_t Ident;
  uint32_t IdentPere;  // the parent node's ident; 0 for a root
  Chaine Nom;
  // Tells namesakes of one parent apart: the space kind of an "Espace", the
  // tab kind of an "Onglet", the meal or graph kind of an indexed variable.
  uint32_t Indice;
  TypeHttpVariable TypeVariable;
  Chaine Valeur;
  Chaine ValeurParDefaut;
  Boolean ValeurModifie;
  uint32_t Rang;  // display rank among the siblings of the same name
  uint32_t RangParDefaut;
  Boolean RangModifie;
  Boolean Publie;
  Boolean PublieParDefaut;
  Boolean PublieModifie;
};
MK_TYPEINFO_RECORD(TypePublicationSurInternet, MK_CHAMP(TypePublicationSurInternet, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePublicationSurInternet, IdentPere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePublicationSurInternet, Nom, &TypeInfo_String),
                   MK_CHAMP(TypePublicationSurInternet, Indice, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePublicationSurInternet, TypeVariable, &TypeInfo_TypeHttpVariable),
                   MK_CHAMP(TypePublicationSurInternet, Valeur, &TypeInfo_String),
                   MK_CHAMP(TypePublicationSurInternet, ValeurParDefaut, &TypeInfo_String),
                   MK_CHAMP(TypePublicationSurInternet, ValeurModifie, &TypeInfo_Boolean),
                   MK_CHAMP(TypePublicationSurInternet, Rang, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePublicationSurInternet, RangParDefaut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePublicationSurInternet, RangModifie, &TypeInfo_Boolean),
                   MK_CHAMP(TypePublicationSurInternet, Publie, &TypeInfo_Boolean),
                   MK_CHAMP(TypePublicationSurInternet, PublieParDefaut, &TypeInfo_Boolean),
                   MK_CHAMP(TypePublicationSurInternet, PublieModifie, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypePublicationSurInternet);

// A set variable read from its text: elements 0 to 87.
using TypeEnsembleValeurHttp = TEnsemble<uint8_t, 0, 87>;

class TXiPublicationSurInternet_Base : public TXiClientServeur<TypePublicationSurInternet> {
  MK_CLASSE(TXiPublicationSurInternet_Base);

 public:
  TXiPublicationSurInternet_Base();

  // The parent, by ident in this table; 0 allowed (roots).
  void DeclarerReferences() override;

  TIndexComparaison<TypePublicationSurInternet>* FIndexNoeud;      // 1 (IdentPere, Nom, Indice), unique
  TIndexComparaison<TypePublicationSurInternet>* FIndexEnfants;    // 2 (IdentPere, Nom, Rang, Indice)
  TIndexComparaison<TypePublicationSurInternet>* FIndexIdentPere;  // 3
};

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base {
  MK_CLASSE(TXiPublicationSurInternet);

 public:
  TXiPublicationSurInternet();

  // ---- Nodes
  // The node (AIdentPere, ANom, AIndice); with an empty name and AIndice 0,
  // the node whose ident is AIdentPere. 0 when none.
  uint32_t NumeroNoeud(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  // The node's Publie; False when there is no node.
  bool EstPublie(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  bool EstPublieDIdent(uint32_t AIdent);
  // The node's Indice; 0 when none.
  uint32_t IndiceNoeud(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  uint32_t IndiceDIdent(uint32_t AIdent);
  // The node's ident when it is a category; 0 for a variable or no node.
  uint32_t IdentCategorie(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  // The node's value when it exists with that type; empty otherwise.
  Chaine GetValeur(TypeHttpVariable ATypeVariable, uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  Chaine GetValeurString(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  // True for "1" or "TRUE" in any case.
  bool GetValeurBoolean(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  // 0 when absent or not a number.
  uint32_t GetValeurCardinal(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  // "dd/mm/yyyy[ hh:nn:ss]"; 0 when absent or malformed.
  TDateTime GetValeurDateTime(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  // Element n for a "1" at position n (from 1) among the first 80 characters.
  TypeEnsembleValeurHttp GetValeurEnsemble(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  // The subtree under the node of ident AIdentPere in pre-order, siblings in
  // the order of index 2: the nodes named ANom (any name when empty) at any
  // depth whose Indice is AIndice (any when 0) for the direct children.
  TypeListeCardinal NumerosDescendants(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);

  // ---- Spaces and tabs
  uint32_t NumeroEspace(TypeGenreEspace AGenreEspace);
  bool EstEspacePublie(TypeGenreEspace AGenreEspace);
  // The tab nodes of a space, published or not.
  TypeListeCardinal NumerosOngletsDEspace(TypeGenreEspace AGenreEspace);
  // Their Indice (tab kind), in that order, without the general tabs and the
  // settings tabs unless asked.
  TypeListeCardinal GetOngletsDEspace(TypeGenreEspace AGenreEspace, bool AAvecOngletsGeneraux,
                                      bool AAvecOngletsDeParametrage);
  // The ident of the space's first tab node of that kind; 0 when none.
  uint32_t IdentOngletDEspace(TypeGenreEspace AGenreEspace, TypeGenreOngletInternet AGenreOnglet);
  bool EstOngletPublie(TypeGenreEspace AGenreEspace, TypeGenreOngletInternet AGenreOnglet);
  // The tab kinds published under the node AIdent (the space's node when 0);
  // the teachers', mobile teachers' and establishment spaces count
  // unpublished tabs too.
  TypeGenresOngletInternet GetOngletsPublies(TypeGenreEspace AGenreEspace, uint32_t AIdent);
  // The ident of the settings category of a tab ("Onglets" / "Onglet").
  uint32_t IdentParametresOnglet(TypeGenreOngletInternet AGenreOnglet);

  // ---- Shortcut readers: one variable under a fixed category each.
  Chaine GetAdresseServeur();
  Chaine GetPortTCP();
  Chaine GetEmailWebmaster();
  Chaine GetEmailSecretariat();
  uint32_t GetTheme(TypeGenreEspace AGenreEspace);
  bool EstGraphePublie(uint32_t AIndice);
  bool PublierMoyGeneraleClasse();
  bool PublierMoyGeneraleEleve();
  bool AutoriserSaisieCoordonnees();
  bool AutoriserSaisieAutorisations();
  Chaine GetLibelleBoutonOrientation();
  bool PublierCahierDeTextes();
  bool PublierICAL();
  bool AfficherNonRemplace(uint32_t AIndice);
  bool PublierAbsences();
  bool PublierRetards();
  bool PublierExclusions();
  bool PublierRepasNonPris();
  bool PublierHeuresManquees();
  bool PublierLPC();
  TDateTime DatePublicationHDA();
  // Whether the meals of a kind (0 midday, 1 evening) are published, on the
  // day AJour (1 Monday to 7 Sunday) when it is not 0.
  bool EstRepasPublie(uint32_t AGenreRepas, uint32_t AJour);

 private:
  // The node's record, nullptr when there is none.
  const TypePublicationSurInternet* Noeud(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  const TypePublicationSurInternet* NoeudDIdent(uint32_t AIdent);
  // Appends the descendants of AIdentPere; AParcourus holds the idents
  // already entered.
  void AjouterDescendants(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice, TypeListeCardinal& AListe,
                          std::unordered_set<uint32_t>& AParcourus);
  // A step of a path: 0 when the path already ended (AIdentPere 0), so that
  // a missing node never leads to the roots.
  uint32_t IdentCategorieSous(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice);
  Chaine LireTexteSous(uint32_t ACategorie, const Chaine& AVariable, uint32_t AIndice);
  bool LireBooleenSous(uint32_t ACategorie, const Chaine& AVariable, uint32_t AIndice);
  // A Boolean setting of a tab.
  bool LireBooleenOnglet(TypeGenreOngletInternet AGenreOnglet, const Chaine& AVariable, uint32_t AIndice);
  uint32_t IdentEnvoiEmail();
};
