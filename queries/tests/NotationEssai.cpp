#include "queries/tests/NotationEssai.h"

#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

TNotationEssai::TNotationEssai() {
  TBaseXiTrvEssai& b = *Base;
  ServiceNotation = std::make_unique<TRequetesServiceNotation>(
      b.XiClasse(), b.XiDevoir(), b.XiService(), b.XiPeriodeNotation(), b.XiRelationDevoirService(), b.XiMatiere(),
      b.XiRelationEleveService(), b.XiRelationPeriodeNotationService(), b.XiRelationPeriodeNotationClasse(),
      b.XiRelationProfMetaMatiere(), b.XiRelationNiveauMetaMatiere(), b.XiRelationNiveauPeriodeNotation(),
      b.XiMetaMatiere(), b.ParametresAnnee(), b.ParametresBrevet(), Eleves.get(), Groupes.get());
  Devoirs = std::make_unique<TRequetesDevoir>(b.XiDevoir(), b.XiService(), b.XiRelationDevoirService(),
                                              b.XiRelationPeriodeNotationClasse());
  Coefficients =
      std::make_unique<TRequetesCoefficient>(b.XiService(), b.XiPeriodeNotation(), b.XiCoefficientGeneral());
  Bulletins = std::make_unique<TRequetesBulletin>(b.XiBulletin(), b.XiPeriodeNotation());
  Classes = std::make_unique<TRequetesClasse>(b.XiClasse(), b.XiPeriodeNotation(), b.XiRelationNiveauPeriodeNotation(),
                                              b.XiRelationPeriodeNotationClasse(), b.ParametresAnnee(), Places.get());
  Niveaux = std::make_unique<TRequetesNiveau>(b.XiClasse(), b.XiGroupe(), b.XiNiveau(), b.XiRelationCoursRessource(),
                                              Groupes.get());
  // The teaching team is not consulted by the rights this fixture tests.
  Autorisations = std::make_unique<TRequetesAutorisation>(
      b.XiAutorisationPersonnel(), b.XiAutorisationProfesseur(), b.XiPersonnel(), b.XiProfesseur(), b.XiClasse(),
      b.XiPilierDeCompetence(), b.XiService(), b.ParametresAnnee(), nullptr);
  PrecisionDroit = std::make_unique<TRequetesPrecisionDroit>(
      b.XiPrecisionDroit(), b.XiCopieUtilisateur(), b.XiCopieGroupeUtilisateur(), b.XiProfesseur(),
      b.XiAutorisationProfesseur(), b.XiCours(), b.XiSalle());
  RegimeEleve = std::make_unique<TRequetesRegimeEleve>(b.XiClasse(), b.XiEleve(), b.XiRegimeEleve(),
                                                       b.ParametresGrille(), Eleves.get());
  AbsenceRepas = std::make_unique<TRequetesAbsenceRepas>(b.XiAbsenceRepas(), b.XiControleDemiPension(),
                                                         b.XiRegimeEleve(), b.ParametresGrille(), b.ParametresAnnee(),
                                                         Eleves.get(), Places.get(), RegimeEleve.get());
  VisuRegimes = std::make_unique<TRequetesVisuRegimes>(b.XiRegimeEleve(), b.XiRegimeSortie());

  static const TypeOrigineCreationPeriodeNotation origines[6] = {
      OCPN_Pre_Trimestre1, OCPN_Pre_Trimestre2, OCPN_Pre_Trimestre3,
      OCPN_Pre_Semestre1,  OCPN_Pre_Semestre2,  OCPN_Pre_Annuelle};
  static const char16_t* const libelles[6] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3",
                                              u"Semestre 1",  u"Semestre 2",  u"Annuelle"};
  for (uint8_t genre = pnTrimestre1; genre <= pnAnnuelle; ++genre) {
    TypePeriodeNotation periode{};
    periode.OrigineCreation = origines[genre];
    periode.Libelle = libelles[genre];
    periode.InfosPeriodeNotation.GenreNotation =
        genre <= pnTrimestre3 ? TypeGenreNotation::Trimestrielle
                              : (genre <= pnSemestre2 ? TypeGenreNotation::Semestrielle : TypeGenreNotation::Annuelle);
    Predefinies[genre] = CreerLigne(*b.XiPeriodeNotation(), periode);
    b.XiPeriodeNotation()->SetNumeroPeriodePredefinie(Predefinies[genre], static_cast<TypeGenrePeriodeNotation>(genre));
  }
}

// The queries go before those they refer to.
TNotationEssai::~TNotationEssai() {
  VisuRegimes.reset();
  AbsenceRepas.reset();
  RegimeEleve.reset();
  PrecisionDroit.reset();
  Autorisations.reset();
  Niveaux.reset();
  Classes.reset();
  Bulletins.reset();
  Coefficients.reset();
  Devoirs.reset();
  ServiceNotation.reset();
}

uint32_t TNotationEssai::PeriodeUtilisateur(const char16_t* ALibelle) {
  TypePeriodeNotation periode{};
  periode.Libelle = ALibelle;
  periode.Modifiable = true;
  return CreerLigne(*Base->XiPeriodeNotation(), periode);
}

uint32_t TNotationEssai::MetaMatiere(const char16_t* ALibelle, TypeOrigineCreationMetaMatiere AOrigine) {
  TypeMetaMatiere meta{};
  meta.Libelle = ALibelle;
  meta.OrigineCreation = AOrigine;
  return CreerLigne(*Base->XiMetaMatiere(), meta);
}

uint32_t TNotationEssai::Matiere(const char16_t* ALibelle, uint32_t AMetaMatiere) {
  TypeMatiere matiere{};
  matiere.Code = ALibelle;
  matiere.Libelle = ALibelle;
  matiere.NumeroMetaMatiere = AMetaMatiere;
  return CreerLigne(*Base->XiMatiere(), matiere);
}

uint32_t TNotationEssai::Service(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
                                 uint32_t APere, TypeGenreService AGenre) {
  TypeService service{};
  service.GenreService = AGenre;
  service.NumeroMatiere = AMatiere;
  service.NumeroClasse = AClasse;
  service.NumeroGroupe = AGroupe;
  service.NumeroProfesseur = AProfesseur;
  service.IdentServicePere = APere != 0 ? LireService(APere).Ident : 0;
  return CreerLigne(*Base->XiService(), service);
}

TypeService TNotationEssai::LireService(uint32_t AService) const {
  TypeService service;
  Base->XiService()->LireArticle(AService, service);
  return service;
}

void TNotationEssai::ModifierService(uint32_t AService, const TypeService& ARecord) {
  Base->XiService()->ModifierArticle(AService, ARecord);
}

uint32_t TNotationEssai::LierPeriodeService(uint32_t APeriode, uint32_t AService, bool AActive) {
  TypeRelationPeriodeNotationService lien;
  Base->XiRelationPeriodeNotationService()->InitialiserArticle(lien);
  lien.NumeroPeriodeNotation = APeriode;
  lien.NumeroService = AService;
  lien.PeriodeActive = AActive;
  return CreerLigne(*Base->XiRelationPeriodeNotationService(), lien);
}

TypeRelationPeriodeNotationService TNotationEssai::LireLienService(uint32_t ALien) const {
  TypeRelationPeriodeNotationService lien;
  Base->XiRelationPeriodeNotationService()->LireArticle(ALien, lien);
  return lien;
}

void TNotationEssai::ModifierLienService(uint32_t ALien, const TypeRelationPeriodeNotationService& ARecord) {
  Base->XiRelationPeriodeNotationService()->ModifierArticle(ALien, ARecord);
}

uint32_t TNotationEssai::LierPeriodeClasse(uint32_t APeriode, uint32_t AClasse, bool ANotesCloturees, bool AAppCloturee,
                                           TDateTime ADateConseil) {
  TypeRelationPeriodeNotationClasse lien{};
  lien.NumeroPeriodeNotation = APeriode;
  lien.NumeroClasse = AClasse;
  lien.Coefficient = 256;
  lien.NoteCloturee = ANotesCloturees;
  lien.AppCloturee = AAppCloturee;
  lien.DateConseilSaisie = ADateConseil;
  return CreerLigne(*Base->XiRelationPeriodeNotationClasse(), lien);
}

uint32_t TNotationEssai::Devoir(uint32_t AService, TDateTime ADate, bool AVerrouille) {
  TypeDevoir devoir{};
  devoir.NumeroService = AService;
  devoir.DateDevoir = ADate;
  devoir.Verrouille = AVerrouille;
  devoir.IdentifiantGUID = NouveauGUID();
  return CreerLigne(*Base->XiDevoir(), devoir);
}

uint32_t TNotationEssai::LierDevoirService(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale,
                                           uint32_t ASecondaire) {
  TypeRelationDevoirService lien{};
  lien.NumeroDevoir = ADevoir;
  lien.NumeroService = AService;
  lien.NumeroPeriodeNotationPrincipale = APrincipale;
  lien.NumeroPeriodeNotationSecondaire = ASecondaire;
  return CreerLigne(*Base->XiRelationDevoirService(), lien);
}
