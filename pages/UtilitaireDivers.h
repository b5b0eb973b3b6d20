#pragma once
// The general-purpose answer builders of the space pages:
//  - THttpDivers: the URL of a published external file of the base, raising
//    its place in the download queue of the base's external-file cache;
//  - TUtilitaireDivers: the fragments that several pages write the same way
//    (the holiday calendar, the mentions, the guardians' contact sheets),
//    the external-file links and the current place of the week.
// Builders are created once per published base by the builder list, keep no
// state between calls and read rows by copy, so that the callers' table
// cursors stay where they were. Main thread only.
#include <cstdint>

#include "foundation/ClasseFinalisable.h"
#include "platform/Classe.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/ConteneurHttp.h"

class TGestionnaireFichiersPubliesRurovEra;
struct TypeDomaine;

class THttpDivers : public TClasseNonInstanciable {
  MK_CLASSE(THttpDivers);

 public:
  // The URL under which the file of that number is published, empty when it
  // is not; in both cases the current base's external-file cache, when it
  // has one, is asked to fetch that file with priority 2.
  static Chaine GetUrlFichierExterne(TGestionnaireFichiersPubliesRurovEra* AGestionnaireFichiersPublies,
                                     uint32_t ANumeroFichierExterne);
  // The domain of the single week ASemaine (1 to 55); empty for any other
  // number, so that a week read from a request never wraps onto another.
  static TypeDomaine DomaineDUneSemaine(uint32_t ASemaine);
};

// Called with the URL of an external file and what the caller passed along.
using TRappelUrlFichierExterne = void (*)(void* ADonneesUtilisateur, const Chaine& AUrl, void* ADonnees,
                                          void* AContexte);

class TUtilitaireDivers : public TConteneurHttp {
  MK_CLASSE(TUtilitaireDivers);

 public:
  // References only: the program owns the published-files manager.
  TUtilitaireDivers(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                    TGestionnaireFichiersPubliesRurovEra* AGestionnaireFichiersPublies);

  Chaine GetUrlFichierExterne(uint32_t ANumeroFichierExterne) const;
  // Calls ARappel(ADonneesUtilisateur, URL, ADonnees, AContexte).
  void AppelerAvecUrlFichierExterne(void* ADonnees, uint32_t ANumeroFichierExterne, void* AContexte,
                                    TRappelUrlFichierExterne ARappel, void* ADonneesUtilisateur) const;
  // The open place within its week of ADate at the current time of day; 0
  // before the year's grid.
  uint32_t PlaceCouranteDeDate(TDateTime ADate) const;
  // From "DateDebut" and "DateFin" of ANoeudParametres: "PremiereDate",
  // "DerniereDate" and the element "Ferie" (N="0") holding one "Vacance"
  // per holiday that shares at least a day with the span.
  void AjouterCalendrier(const IXMLNode& ANoeudReponse, const IXMLNode& ANoeudParametres) const;
  // "Mentions": the "Aucune" entry, then every mention of the base.
  void AjouterMentions(const IXMLNode& APere) const;
  // "FichesResponsables": one "R" per legal relation of the pupil, with the
  // guardian's rank and telephones, and "AccepteSMS" when he accepts them.
  void AjouterFichesResponsables(const IXMLNode& APere, uint32_t ANumeroEleve) const;
  // Whether the teacher may open a class's appreciation pages: he teaches
  // one of its services (its groups' included) or is one of its principal
  // teachers.
  bool EstProfesseurDeLaClasse(uint32_t AClasse, uint32_t AProfesseur) const;

  TGestionnaireFichiersPubliesRurovEra* GestionnaireFichiersPublies() const { return FGestionnaireFichiersPublies; }

 private:
  TGestionnaireFichiersPubliesRurovEra* FGestionnaireFichiersPublies;
};
