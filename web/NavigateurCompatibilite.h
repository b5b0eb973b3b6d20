#pragma once
// The browsers the web client works in. THttpNavigateur keeps them in a
// small table (filled once at start, never changed), tells for a parsed
// User-Agent whether its browser is compatible, partly compatible or
// incompatible with the desktop site (class 0) or the mobile site (class 9),
// and composes the page an incompatible browser gets: the supported browsers
// with a link to download each, and a link to enter the site anyway.
//
// The table is a program-wide singleton freed by the exit finalisers. Main
// thread only.
#include <cstdint>
#include <vector>

#include "foundation/ClasseFinalisable.h"
#include "http/UtilitaireUserAgent.h"
#include "platform/Texte.h"
#include "shell/GestionnaireTraductionHttp.h"

enum class TypeGenreNiveauCompatibilite : uint8_t { Compatible, Incompatible, CompatiblePartiellement };

struct TypeNavigateurCompatibilite {
  // 0 (Espace_Commun) for the desktop site, 9 (Mobile_Commun) for the mobile
  // site.
  uint32_t GenreEspace = 0;
  TypeGenreNomSysteme NomSysteme = TypeGenreNomSysteme::SystemeInconnu;
  TypeGenreNomNavigateur NomNavigateur = TypeGenreNomNavigateur::NavigateurInconnu;
  TypeGenreNiveauCompatibilite NiveauCompatibilite = TypeGenreNiveauCompatibilite::Compatible;
  // The lowest version of the browser at that level.
  double Version = 0;
  // The browser's download page, or empty.
  Chaine Url;
  // A remark shown after the browser, or empty.
  Chaine Commentaire;
  // The row is listed on the incompatible-browser page.
  bool AfficherSurPage = true;
};

// The rows, sorted on (GenreEspace, NomSysteme, NomNavigateur,
// NiveauCompatibilite); rows of equal keys keep their order of insertion.
class TXiNavigateurCompatibilite {
 public:
  void Ajouter(const TypeNavigateurCompatibilite& ANavigateur);
  // The first row of that key; nil when none.
  const TypeNavigateurCompatibilite* Chercher(uint32_t AGenreEspace, TypeGenreNomSysteme ASysteme,
                                              TypeGenreNomNavigateur ANavigateur,
                                              TypeGenreNiveauCompatibilite ANiveau) const;
  // Every row in index order.
  const std::vector<TypeNavigateurCompatibilite>& Lignes() const { return FLignes; }

 private:
  std::vector<TypeNavigateurCompatibilite> FLignes;
};

class THttpNavigateur : public TClasseFinalisable {
  MK_CLASSE(THttpNavigateur);

 public:
  // The table, filled with the supported browsers on first use.
  static const TXiNavigateurCompatibilite& Table();
  static void InitialisationNavigateurCompatibilite();
  static void Finaliser();

  static void AjouterNavigateurCompatibilite(uint32_t AGenreEspace, TypeGenreNomSysteme ASysteme, bool AAfficherSurPage,
                                             const Chaine& ACommentaire, const Chaine& AUrl, double AVersion,
                                             TypeGenreNiveauCompatibilite ANiveau, TypeGenreNomNavigateur ANavigateur);
  // AGenreEspace: 9 for a mobile space, 0 for any other (the callers' rule).
  static TypeGenreNiveauCompatibilite GetNiveauCompatibilite(const TypeUserAgent& AUserAgent, uint32_t AGenreEspace);
  // The HTML list of the listed rows of that class, system and level; empty
  // when none. Only the class numbers 0 and 9 list anything.
  static Chaine ComposeLigneNavigateurCompatible(uint32_t AGenreEspace, TypeGenreNomSysteme ASysteme,
                                                 const Chaine& ATitre, TypeGenreNiveauCompatibilite ANiveau);
  // The whole incompatible-browser page for that space; ACheminRequete is
  // the request's path ("" when there is none: no link to the mobile site).
  static Chaine ComposeNavigateursCompatibles(const TypeUserAgent& AUserAgent, TypeGenreEspace AGenreEspace,
                                              const Chaine& ACheminRequete);
};
