#pragma once
// TRequeteHttpParametres: "FonctionParametres", the first request of every
// user session. The browser names the space it opens; the answer gives what
// it needs to draw that space before login: the debug switches, the space's
// name and theme, the published settings of the space and of its tabs, and
// the general settings of the school year (dates, grid, open days and
// half-days, holidays, mark scale, hours, grading periods, fonts, version).
//
// One per published base, created by the request registry; keeps no state
// between requests. Main thread only.
#include "platform/DocumentXml.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "web/ConteneurHttp.h"

class TRequeteHttpParametres : public TConteneurHttp {
  MK_CLASSE(TRequeteHttpParametres);

 public:
  // References only: the registry owns the context.
  TRequeteHttpParametres(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee);

  // Writes the answer under AReponse from the request ARequete, and sets
  // AGenreEspace to the space the request names (the common space when it
  // names none or a kind outside 0..13).
  void Traiter(const IXMLNode& AReponse, const IXMLNode& ARequete, TypeGenreEspace& AGenreEspace);

  // The G of the request's category node "Espace" when it lies in 0..13;
  // the common space otherwise.
  static TypeGenreEspace LireEspace(const IXMLNode& ARequete);
  // The space's title ("Espace Professeurs", ...; the desktop space's for a
  // mobile kind); empty for the kinds without one.
  Chaine NomEspace(TypeGenreEspace AGenreEspace) const;

 private:
  void AjouterEspaceMobile(const IXMLNode& AReponse, TypeGenreEspace AGenreEspace) const;
  void AjouterEspace(const IXMLNode& AReponse, TypeGenreEspace AGenreEspace) const;
  void AjouterGeneral(const IXMLNode& AReponse, TypeGenreEspace AGenreEspace) const;
  void AjouterGrille(const IXMLNode& AGeneral) const;
  void AjouterHeures(const IXMLNode& AGeneral) const;
  void AjouterPeriodes(const IXMLNode& AGeneral) const;
};

