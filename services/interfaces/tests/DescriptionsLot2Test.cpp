// The declarations of the reference-row services the storage layer calls
// (labels, towns, departments, guardians, templates, poles, ...): each one's
// GUID, name and declared method count against expectations written here by
// hand, the flags and row-number translations of their telling methods, and
// calls through the generated stubs handed by a recording IAppelService
// straight to the dispatchers, values and var/out parameters both ways.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Resultat.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AutorisationPersonnel.h"
#include "services/interfaces/ServiceTrv_ClassePrev.h"
#include "services/interfaces/ServiceTrv_Departement.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "services/interfaces/ServiceTrv_EtablissementBase.h"
#include "services/interfaces/ServiceTrv_EtiquetteCours.h"
#include "services/interfaces/ServiceTrv_Filiere.h"
#include "services/interfaces/ServiceTrv_InfoMedicale.h"
#include "services/interfaces/ServiceTrv_MaquetteReleve.h"
#include "services/interfaces/ServiceTrv_ModeleOrientation.h"
#include "services/interfaces/ServiceTrv_ModeleTravailAFaire.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceEleve.h"
#include "services/interfaces/ServiceTrv_ParametresBrevet.h"
#include "services/interfaces/ServiceTrv_PoleDisciplinaire.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_Site.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsLot2Test {

struct TCasInterface {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
};

TEST(DescriptionsLot2, GuidsEtMethodesDeclarees) {
  DeclarerServicesInterfaces();
  const TCasInterface cas[] = {
      {"IServiceAutorisationPersonnel", DescriptionServiceAutorisationPersonnel,
       "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}", 43},
      {"IServiceClassePrev", DescriptionServiceClassePrev, "{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}", 8},
      {"IServiceDepartement", DescriptionServiceDepartement, "{16BA345A-69ED-4D14-A3E9-47898F34C081}", 7},
      {"IServiceDossierProgression", DescriptionServiceDossierProgression, "{DBFF350A-2A4D-4491-B35C-F3C209CEF4A2}",
       14},
      {"IServiceEtablissementBase", DescriptionServiceEtablissementBase, "{DCA30121-CDF0-490C-B863-C402429402F1}", 15},
      {"IServiceEtiquetteCours", DescriptionServiceEtiquetteCours, "{89DC68C1-7B0E-49CB-A813-3A642801BD34}", 7},
      {"IServiceFiliere", DescriptionServiceFiliere, "{C75F00F6-BF95-4B49-A337-6B4E1E978314}", 5},
      {"IServiceInfoMedicale", DescriptionServiceInfoMedicale, "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}", 7},
      {"IServiceMaquetteReleve", DescriptionServiceMaquetteReleve, "{2F55CB2A-D529-4360-BA80-3391F81E07E8}", 58},
      {"IServiceModeleOrientation", DescriptionServiceModeleOrientation, "{97485690-254D-423B-A2D9-1746E99BFC70}", 4},
      {"IServiceModeleTravailAFaire", DescriptionServiceModeleTravailAFaire, "{3D1502E3-AD23-46D3-8CBC-2BA0727E7626}",
       5},
      {"IServiceMotifAbsenceEleve", DescriptionServiceMotifAbsenceEleve, "{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}", 9},
      {"IServiceParametresBrevet", DescriptionServiceParametresBrevet, "{A4269208-7A9A-4EDB-B1BA-C9D488A4BA24}", 3},
      {"IServicePoleDisciplinaire", DescriptionServicePoleDisciplinaire, "{8DE94C4B-2944-43C4-954E-F186EDB74A1D}", 6},
      {"IServiceRelationAlternancePeriodeCalendrierCalendrier",
       DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier, "{EDC1E850-3839-4614-AC12-4756319F6289}", 9},
      {"IServiceRelationCoursEtiquette", DescriptionServiceRelationCoursEtiquette,
       "{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}", 9},
      {"IServiceRelationDevoirService", DescriptionServiceRelationDevoirService,
       "{2940CD4B-9DC1-45DF-B37B-25447570EB90}", 9},
      {"IServiceRelationRencontreMatiere", DescriptionServiceRelationRencontreMatiere,
       "{E354D3C8-B8D9-49DB-841B-736EA48D1B97}", 9},
      {"IServiceResponsable", DescriptionServiceResponsable, "{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}", 67},
      {"IServiceSite", DescriptionServiceSite, "{2EFC789A-666C-4D48-8B2D-37558576B415}", 12},
      {"IServiceVille", DescriptionServiceVille, "{EBB30121-CDF0-490C-B863-C402429402F1}", 6},
  };
  for (const TCasInterface& c : cas) VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
}

// The full operation lists both ends name the methods by: their length, and
// the first and last names.
TEST(DescriptionsLot2, ListesDOperations) {
  struct TCas {
    const char* Nom;
    size_t Nombre;
    const char16_t* Premiere;
    const char16_t* Derniere;
  };
  auto cas = [](const char* ANom, const auto& AListe) {
    return TCas{ANom, std::size(AListe), AListe[0], AListe[std::size(AListe) - 1]};
  };
  const TCas liste[] = {
      cas("Departement", IServiceDepartement::cOperations),
      cas("DossierProgression", IServiceDossierProgression::cOperations),
      cas("EtablissementBase", IServiceEtablissementBase::cOperations),
      cas("EtiquetteCours", IServiceEtiquetteCours::cOperations),
      cas("InfoMedicale", IServiceInfoMedicale::cOperations),
      cas("MaquetteReleve", IServiceMaquetteReleve::cOperations),
      cas("ModeleOrientation", IServiceModeleOrientation::cOperations),
      cas("ModeleTravailAFaire", IServiceModeleTravailAFaire::cOperations),
      cas("PoleDisciplinaire", IServicePoleDisciplinaire::cOperations),
      cas("RelationAlternancePeriodeCalendrierCalendrier",
          IServiceRelationAlternancePeriodeCalendrierCalendrier::cOperations),
      cas("RelationCoursEtiquette", IServiceRelationCoursEtiquette::cOperations),
      cas("RelationDevoirService", IServiceRelationDevoirService::cOperations),
      cas("RelationRencontreMatiere", IServiceRelationRencontreMatiere::cOperations),
      cas("Responsable", IServiceResponsable::cOperations),
      cas("Ville", IServiceVille::cOperations),
  };
  const TCas attendus[] = {
      {"Departement", 7, u"CreerSurModele", u"SupprimerTableau"},
      {"DossierProgression", 14, u"CreerSurModele", u"AjouterProgramme"},
      {"EtablissementBase", 15, u"Creer", u"Supprimer"},
      {"EtiquetteCours", 7, u"CreerSurModele", u"Supprimer"},
      {"InfoMedicale", 7, u"CreerSurModele", u"SupprimerTableau"},
      {"MaquetteReleve", 58, u"Creer", u"SupprimerTableau"},
      {"ModeleOrientation", 4, u"CreerSurModele", u"Supprimer"},
      {"ModeleTravailAFaire", 5, u"CreerSurModele", u"SupprimerTableau"},
      {"PoleDisciplinaire", 6, u"CreerSurModele", u"Supprimer"},
      {"RelationAlternancePeriodeCalendrierCalendrier", 9, u"CreerSurModele", u"SupprimerTableau"},
      {"RelationCoursEtiquette", 9, u"Creer", u"EtiqueterCoursPourConseilSiPasDeja"},
      {"RelationDevoirService", 9, u"AffecterDevoirAuService", u"SupprimerTableau"},
      {"RelationRencontreMatiere", 9, u"CreerSurModele", u"NettoyerSurSuppressionMatiere"},
      {"Responsable", 67, u"Creer", u"SupprimerTableau"},
      {"Ville", 6, u"CreerSurModele", u"Supprimer"},
  };
  ASSERT_EQ(std::size(liste), std::size(attendus));
  for (size_t i = 0; i < std::size(liste); ++i) {
    EXPECT_EQ(liste[i].Nombre, attendus[i].Nombre) << attendus[i].Nom;
    EXPECT_EQ(Chaine(liste[i].Premiere), Chaine(attendus[i].Premiere)) << attendus[i].Nom;
    EXPECT_EQ(Chaine(liste[i].Derniere), Chaine(attendus[i].Derniere)) << attendus[i].Nom;
  }
}

// ---- flags and translations

const TDescriptionMethode* Methode(const TDescriptionService& AService, const char16_t* ANom) {
  for (int32_t i = 0; i < AService.NombreMethodes; ++i)
    if (Chaine(AService.Methodes[i].Nom) == ANom) return &AService.Methodes[i];
  return nullptr;
}

// "ANom:flag" per parameter ("-", "const", "var", "out"; "[]" after an open
// array), then "->" and the result's type name for a function.
std::string Parametres(const TDescriptionMethode& AMethode) {
  static const char* const cDrapeaux[] = {"-", "const", "var", "out"};
  std::string texte;
  for (int32_t i = 0; i < AMethode.NombreParametres; ++i) {
    const TDescriptionParametre& p = AMethode.Parametres[i];
    if (i != 0) texte += " ";
    texte += VersUtf8(p.Nom) + ":" + cDrapeaux[static_cast<int>(p.Drapeau)] + (p.TableauOuvert ? "[]" : "");
  }
  if (AMethode.Resultat != nullptr) texte += " -> " + VersUtf8(AMethode.Resultat->Nom);
  return texte;
}

struct TTraductionAttendue {
  const char16_t* Chemin;
  GenreTraduction Genre;
  TClass Table;
};

struct TCasMethode {
  const TDescriptionService& Service;
  const char16_t* Methode;
  int32_t Rang;
  const char* Parametres;
  std::vector<TTraductionAttendue> Traductions;
};

TEST(DescriptionsLot2, DrapeauxEtTraductions) {
  const auto N = GenreTraduction::Numero;
  const auto A = GenreTraduction::Article;
  const TCasMethode cas[] = {
      {DescriptionServiceAutorisationPersonnel,
       u"Modifier",
       2,
       "ANumeroAutorisationPersonnel:- AAutorisationPersonnel:var",
       {{u"ANumeroAutorisationPersonnel", N, TXiAutorisationPersonnel::StaticClass()},
        {u"AAutorisationPersonnel", A, TXiAutorisationPersonnel::StaticClass()}}},
      {DescriptionServiceClassePrev,
       u"Creer",
       1,
       "ANom:const ANumeroCree:out",
       {{u"ANumeroCree", N, TXiClassePrev::StaticClass()}}},
      {DescriptionServiceDepartement,
       u"CreerSurModele",
       0,
       "ADepartement:var ANumeroCree:out",
       {{u"ADepartement", A, TXiDepartement::StaticClass()}, {u"ANumeroCree", N, TXiDepartement::StaticClass()}}},
      {DescriptionServiceDepartement,
       u"Supprimer",
       5,
       "ANumeroDepartement:-",
       {{u"ANumeroDepartement", N, TXiDepartement::StaticClass()}}},
      {DescriptionServiceEtablissementBase,
       u"Creer",
       0,
       "ARang:- ANom:const ANumeroRNE:const ANumeroCree:out",
       {{u"ANumeroCree", N, TXiEtablissementBase::StaticClass()}}},
      {DescriptionServiceEtablissementBase,
       u"ModifierEtablissement",
       11,
       "ANumeroEtablissementBase:- ANumeroEtablissement:-",
       {{u"ANumeroEtablissementBase", N, TXiEtablissementBase::StaticClass()},
        {u"ANumeroEtablissement", N, TXiEtablissement::StaticClass()}}},
      {DescriptionServiceEtablissementBase,
       u"ModifierEnteteParDefaut",
       12,
       "ANumeroEtablissementBase:- ANumeroEntete:-",
       {{u"ANumeroEtablissementBase", N, TXiEtablissementBase::StaticClass()},
        {u"ANumeroEntete", N, TXiEntete::StaticClass()}}},
      {DescriptionServiceEtiquetteCours,
       u"ModifierSurModele",
       2,
       "ANumeroEtiquetteCours:- AEtiquetteCours:var",
       {{u"ANumeroEtiquetteCours", N, TXiEtiquetteCours::StaticClass()},
        {u"AEtiquetteCours", A, TXiEtiquetteCours::StaticClass()}}},
      {DescriptionServiceFiliere,
       u"Creer",
       1,
       "AGenre:- ALibelleCourt:const ALibelleLong:const ANumeroCree:out",
       {{u"ANumeroCree", N, TXiFiliere::StaticClass()}}},
      {DescriptionServiceInfoMedicale,
       u"ModifierOrigineCreation",
       3,
       "ANumeroInfoMedicale:- AOrigineCreation:-",
       {{u"ANumeroInfoMedicale", N, TXiInfoMedicale::StaticClass()}}},
      {DescriptionServiceMaquetteReleve,
       u"Creer",
       0,
       "ALibelle:const ANumeroCree:out",
       {{u"ANumeroCree", N, TXiMaquetteReleve::StaticClass()}}},
      {DescriptionServiceMaquetteReleve,
       u"ModifierAfficherDateDevoir",
       41,
       "ANumeroMaquetteReleve:- AAfficherDate:-",
       {{u"ANumeroMaquetteReleve", N, TXiMaquetteReleve::StaticClass()}}},
      {DescriptionServiceMaquetteReleve,
       u"ModifierCouleurFondEsthetiqueReleve",
       51,
       "ANumeroMaquetteReleve:- ABlocsPiedDeReleve:- ACouleur:-",
       {{u"ANumeroMaquetteReleve", N, TXiMaquetteReleve::StaticClass()}}},
      {DescriptionServiceMaquetteReleve,
       u"ModifierNumeroEntete",
       55,
       "ANumeroMaquetteReleve:- ANumeroEntete:-",
       {{u"ANumeroMaquetteReleve", N, TXiMaquetteReleve::StaticClass()},
        {u"ANumeroEntete", N, TXiEntete::StaticClass()}}},
      {DescriptionServiceMaquetteReleve,
       u"SupprimerTableau",
       57,
       "ATableauMaquettesReleve:const[] AOption:- -> IResultat",
       {{u"ATableauMaquettesReleve.Elements", N, TXiMaquetteReleve::StaticClass()}}},
      {DescriptionServiceModeleOrientation,
       u"CreerSurModele",
       0,
       "AModeleOrientation:var ANumeroCree:out",
       {{u"AModeleOrientation", A, TXiModeleOrientation::StaticClass()},
        {u"ANumeroCree", N, TXiModeleOrientation::StaticClass()}}},
      {DescriptionServiceModeleTravailAFaire,
       u"Creer",
       1,
       "ANumeroProfesseur:- ALibelle:const AGenreTAF:- ANumeroCree:out",
       {{u"ANumeroProfesseur", N, TXiProfesseur::StaticClass()},
        {u"ANumeroCree", N, TXiModeleTravailAFaire::StaticClass()}}},
      {DescriptionServiceMotifAbsenceEleve,
       u"CreerSurModele",
       0,
       "AMotifAbsenceEleve:var ANumeroCree:out",
       {{u"AMotifAbsenceEleve", A, TXiMotifAbsenceEleve::StaticClass()},
        {u"ANumeroCree", N, TXiMotifAbsenceEleve::StaticClass()}}},
      {DescriptionServiceParametresBrevet,
       u"ModifierMasquerMatiereHistoireDesArts",
       2,
       "AMasquerMatiereHistoireDesArts:-",
       {}},
      {DescriptionServicePoleDisciplinaire,
       u"ModifierCoordinateur",
       3,
       "ANumeroPoleDisciplinaire:- ANumeroCoordinateur:-",
       {{u"ANumeroPoleDisciplinaire", N, TXiPoleDisciplinaire::StaticClass()},
        {u"ANumeroCoordinateur", N, TXiProfesseur::StaticClass()}}},
      {DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier,
       u"Creer",
       1,
       "AOrigineCreation:- ANumeroAlternance:- ANumeroPeriodeCalendrier:- ANumeroCalendrier:- ANumeroCree:out",
       {{u"ANumeroAlternance", N, TXiAlternance::StaticClass()},
        {u"ANumeroPeriodeCalendrier", N, TXiPeriodeCalendrier::StaticClass()},
        {u"ANumeroCalendrier", N, TXiCalendrier::StaticClass()},
        {u"ANumeroCree", N, TXiRelationAlternancePeriodeCalendrierCalendrier::StaticClass()}}},
      {DescriptionServiceRelationCoursEtiquette,
       u"EtiqueterCoursPourConseilSiPasDeja",
       8,
       "ANumeroCours:- ADomaine:const",
       {{u"ANumeroCours", N, TXiCours::StaticClass()}}},
      {DescriptionServiceRelationDevoirService,
       u"AffecterDevoirAuService",
       0,
       "ANumeroDevoir:- ANumeroService:- ANumeroPeriodePrincipale:- ANumeroPeriodeSecondaire:- ANumeroCree:out",
       {{u"ANumeroDevoir", N, TXiDevoir::StaticClass()},
        {u"ANumeroService", N, TXiService::StaticClass()},
        {u"ANumeroPeriodePrincipale", N, TXiPeriodeNotation::StaticClass()},
        {u"ANumeroPeriodeSecondaire", N, TXiPeriodeNotation::StaticClass()},
        {u"ANumeroCree", N, TXiRelationDevoirService::StaticClass()}}},
      {DescriptionServiceRelationRencontreMatiere,
       u"CreerSurModele",
       0,
       "ARelationRencontreMatiere:var ANumeroCree:out",
       {{u"ARelationRencontreMatiere", A, TXiRelationRencontreMatiere::StaticClass()},
        {u"ANumeroCree", N, TXiRelationRencontreMatiere::StaticClass()}}},
      {DescriptionServiceResponsable,
       u"ModifierSurModeleAvecCoordonnees",
       4,
       "ANumeroResponsable:- AResponsable:var ACoordonnees:var",
       {{u"ANumeroResponsable", N, TXiResponsable::StaticClass()},
        {u"AResponsable", A, TXiResponsable::StaticClass()},
        {u"ACoordonnees", A, TXiCoordonnees::StaticClass()}}},
      {DescriptionServiceResponsable,
       u"ModifierLoginCAS",
       26,
       "ANumeroResponsable:- ALoginCAS:const -> IResultat",
       {{u"ANumeroResponsable", N, TXiResponsable::StaticClass()}}},
      {DescriptionServiceResponsable,
       u"ModifierProfessionTableau",
       30,
       "ATableauResponsables:const[] ANumeroProfession:- AOption:- -> IResultat",
       {{u"ATableauResponsables.Elements", N, TXiResponsable::StaticClass()},
        {u"ANumeroProfession", N, TXiProfession::StaticClass()}}},
      {DescriptionServiceResponsable,
       u"ModifierSituationTableau",
       28,
       "ATableauResponsables:const[] ANumeroSituation:- AOption:- -> IResultat",
       {{u"ATableauResponsables.Elements", N, TXiResponsable::StaticClass()},
        {u"ANumeroSituation", N, TXiSituation::StaticClass()}}},
      {DescriptionServiceResponsable,
       u"SupprimerTableau",
       66,
       "ATableauResponsables:const[] AOption:- -> IResultat",
       {{u"ATableauResponsables.Elements", N, TXiResponsable::StaticClass()}}},
      {DescriptionServiceSite,
       u"CreerSurModele",
       0,
       "ASite:var ANumeroCree:out",
       {{u"ASite", A, TXiSite::StaticClass()}, {u"ANumeroCree", N, TXiSite::StaticClass()}}},
      {DescriptionServiceSite,
       u"ModifierCouleurTableau",
       4,
       "ATableauSites:const[] ACouleur:- AOption:- -> IResultat",
       {{u"ATableauSites.Elements", N, TXiSite::StaticClass()}}},
      {DescriptionServiceSite, u"ModifierActivationPause", 6, "ANumeroPause:- AActivation:-", {}},
      {DescriptionServiceSite, u"ModifierMaxChangementsEleves", 9, "AMaxChangement:-", {}},
      {DescriptionServiceSite,
       u"Supprimer",
       10,
       "ANumeroSite:-",
       {{u"ANumeroSite", N, TXiSite::StaticClass()}}},
      {DescriptionServiceVille,
       u"Creer",
       1,
       "ALibelle:const ANumeroDepartement:- ANumeroCree:out",
       {{u"ANumeroDepartement", N, TXiDepartement::StaticClass()}, {u"ANumeroCree", N, TXiVille::StaticClass()}}},
  };
  for (const TCasMethode& c : cas) {
    const std::string nom = VersUtf8(c.Service.Nom) + "." + VersUtf8(c.Methode);
    const TDescriptionMethode* m = Methode(c.Service, c.Methode);
    ASSERT_NE(m, nullptr) << nom;
    EXPECT_EQ(m - c.Service.Methodes, c.Rang) << nom;
    EXPECT_EQ(Parametres(*m), c.Parametres) << nom;
    EXPECT_EQ(m->Options, 0) << nom;
    ASSERT_EQ(m->NombreTraductions, static_cast<int32_t>(c.Traductions.size())) << nom;
    for (size_t t = 0; t < c.Traductions.size(); ++t) {
      const TDescriptionTraduction& d = m->Traductions[t];
      EXPECT_EQ(Chaine(d.Chemin), Chaine(c.Traductions[t].Chemin)) << nom;
      EXPECT_EQ(d.Genre, c.Traductions[t].Genre) << nom << " " << VersUtf8(d.Chemin);
      ASSERT_EQ(d.NombreTables, 1) << nom;
      EXPECT_EQ(d.Tables[0](), c.Traductions[t].Table) << nom << " " << VersUtf8(d.Chemin);
    }
  }
}

// Every translation of the family names a declared parameter (or a path
// below one) and a table class, on every declared method.
TEST(DescriptionsLot2, ToutesLesTraductionsNommentUnParametre) {
  const TDescriptionService* services[] = {&DescriptionServiceAutorisationPersonnel,
                                           &DescriptionServiceClassePrev,
                                           &DescriptionServiceDepartement,
                                           &DescriptionServiceEtablissementBase,
                                           &DescriptionServiceEtiquetteCours,
                                           &DescriptionServiceFiliere,
                                           &DescriptionServiceInfoMedicale,
                                           &DescriptionServiceMaquetteReleve,
                                           &DescriptionServiceModeleOrientation,
                                           &DescriptionServiceModeleTravailAFaire,
                                           &DescriptionServiceMotifAbsenceEleve,
                                           &DescriptionServicePoleDisciplinaire,
                                           &DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier,
                                           &DescriptionServiceRelationCoursEtiquette,
                                           &DescriptionServiceRelationDevoirService,
                                           &DescriptionServiceRelationRencontreMatiere,
                                           &DescriptionServiceResponsable,
                                           &DescriptionServiceSite,
                                           &DescriptionServiceVille};
  for (const TDescriptionService* s : services)
    for (int32_t i = 0; i < s->NombreMethodes; ++i) {
      const TDescriptionMethode& m = s->Methodes[i];
      for (int32_t t = 0; t < m.NombreTraductions; ++t) {
        const Chaine chemin = m.Traductions[t].Chemin;
        const Chaine tete = chemin.substr(0, chemin.find(u'.'));
        bool trouve = false;
        for (int32_t p = 0; p < m.NombreParametres; ++p) trouve = trouve || tete == m.Parametres[p].Nom;
        EXPECT_TRUE(trouve) << VersUtf8(s->Nom) << "." << VersUtf8(m.Nom) << " " << VersUtf8(chemin);
        ASSERT_EQ(m.Traductions[t].NombreTables, 1);
        EXPECT_NE(m.Traductions[t].Tables[0], nullptr);
      }
    }
}

// ---- stubs and dispatchers

class TResponsableEnregistre : public TObjetInterfacable, public IServiceResponsable {
 public:
  void CreerAvecInfosComplet(const Chaine& ANom, const Chaine& APrenoms, uint32_t ANumeroSituation,
                             uint32_t ANumeroCivilite, uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue,
                             bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                             uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                             TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
                             TypeAuthentifiant& AAuthentifiantENT, uint32_t& ANumeroCree) override {
    Journal = VersUtf8(ANom) + " " + VersUtf8(APrenoms) + " " + std::to_string(ANumeroSituation) + "," +
              std::to_string(ANumeroCivilite) + "," + std::to_string(ANumeroProfession) + "," + std::to_string(AIdPrv) +
              (AEstDelegue ? " D" : " -") + (ADestinataireInfosGenerales ? "I " : "- ") +
              std::to_string(ANbEnfantsACharge) + std::to_string(ANbEnfantsSecondDegre) +
              std::to_string(ANbEnfantsEtablissement) + " " + VersUtf8(ACoordonnees.Adresse1) + " " +
              std::to_string(AAuthentifiant.Ident) + "/" + std::to_string(AAuthentifiantENT.Ident);
    ACoordonnees.Ident = 31;
    AAuthentifiant.Ident = 32;
    AAuthentifiantENT.Ident = 33;
    ANumeroCree = 34;
  }
  void ModifierDestinataireInfosGenerales(uint32_t ANumeroResponsable, bool ADestinataire) override {
    Journal = "Destinataire " + std::to_string(ANumeroResponsable) + (ADestinataire ? " oui" : " non");
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableau, TypeOptionOperationTableau AOption) override {
    Journal = "SupprimerTableau";
    for (uint32_t n : ATableau) Journal += " " + std::to_string(n);
    Journal += " option " + std::to_string(static_cast<int>(AOption));
    return Resultat;
  }
  std::string Journal;
  IPtr<IResultat> Resultat;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TResponsableEnregistre, IServiceResponsable>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot2, ResponsableParLeStubEtLeDispatcher) {
  TResponsableEnregistre implementation;
  implementation.Resultat = IPtr<IResultat>(new TResultat());
  TAppelServiceEssai appel(DescriptionServiceResponsable, implementation.CommeInterface());
  IPtr<IServiceResponsable> service = appel.Service<IServiceResponsable>();

  TypeCoordonnees coordonnees{};
  coordonnees.Adresse1 = u"3 rue des Lilas";
  TypeAuthentifiant authentifiant{};
  authentifiant.Ident = 7;
  TypeAuthentifiant authentifiantENT{};
  authentifiantENT.Ident = 8;
  uint32_t cree = 0;
  service->CreerAvecInfosComplet(u"Martin", u"Anne", 2, 3, 4, 99, true, false, 1, 2, 3, coordonnees, authentifiant,
                                 authentifiantENT, cree);
  EXPECT_EQ(implementation.Journal, "Martin Anne 2,3,4,99 D- 123 3 rue des Lilas 7/8");
  // Var and out parameters come back to the caller.
  EXPECT_EQ(coordonnees.Ident, 31u);
  EXPECT_EQ(authentifiant.Ident, 32u);
  EXPECT_EQ(authentifiantENT.Ident, 33u);
  EXPECT_EQ(cree, 34u);

  service->ModifierDestinataireInfosGenerales(12, true);
  EXPECT_EQ(implementation.Journal, "Destinataire 12 oui");

  const std::vector<uint32_t> numeros = {5, 9, 14};
  IPtr<IResultat> resultat = service->SupprimerTableau(numeros, OOT_ContinuerSiErreur);
  EXPECT_EQ(implementation.Journal, "SupprimerTableau 5 9 14 option 1");
  EXPECT_EQ(resultat.get(), implementation.Resultat.get());
  // An empty array reaches the implementation empty.
  service->SupprimerTableau({}, OOT_AnnulerSiErreur);
  EXPECT_EQ(implementation.Journal, "SupprimerTableau option 0");

  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{1, 52, 66, 66}));
  // A method the implementation does not give raises the abstract-operation
  // error through the dispatcher.
  EXPECT_THROW(service->Supprimer(5), Exception);
}

class TEtiquettesEnregistrees : public TObjetInterfacable,
                                public IServiceEtiquetteCours,
                                public IServiceRelationCoursEtiquette {
 public:
  void CreerSurModele(TypeEtiquetteCours& AEtiquetteCours, uint32_t& ANumeroCree) override {
    Journal = "CreerSurModele " + VersUtf8(AEtiquetteCours.Raison) + " " + VersUtf8(AEtiquetteCours.Code);
    AEtiquetteCours.Ident = 4242;
    ANumeroCree = 6;
  }
  void ModifierRaison(uint32_t ANumeroEtiquetteCours, const Chaine& ARaison) override {
    Journal = "ModifierRaison " + std::to_string(ANumeroEtiquetteCours) + " " + VersUtf8(ARaison);
  }
  void EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours, const TypeDomaine& ADomaine) override {
    Journal = "Etiqueter " + std::to_string(ANumeroCours) + " " + std::to_string(ADomaine.Image());
  }
  std::string Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TEtiquettesEnregistrees, IServiceEtiquetteCours, IServiceRelationCoursEtiquette>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsLot2, EtiquettesParLeStubEtLeDispatcher) {
  TEtiquettesEnregistrees implementation;
  TAppelServiceEssai appelEtiquettes(DescriptionServiceEtiquetteCours, implementation.CommeInterface());
  IPtr<IServiceEtiquetteCours> etiquettes = appelEtiquettes.Service<IServiceEtiquetteCours>();
  TypeEtiquetteCours etiquette{};
  etiquette.Raison = u"Annulé";
  etiquette.Code = u"AN";
  uint32_t cree = 0;
  etiquettes->CreerSurModele(etiquette, cree);
  EXPECT_EQ(implementation.Journal, "CreerSurModele Annulé AN");
  EXPECT_EQ(etiquette.Ident, 4242u);
  EXPECT_EQ(cree, 6u);
  etiquettes->ModifierRaison(6, u"Déplacé");
  EXPECT_EQ(implementation.Journal, "ModifierRaison 6 Déplacé");
  EXPECT_EQ(appelEtiquettes.Slots, (std::vector<int32_t>{0, 3}));

  // A record passed const arrives whole, bytes of the weeks included.
  TAppelServiceEssai appelRelations(DescriptionServiceRelationCoursEtiquette, implementation.CommeInterface());
  IPtr<IServiceRelationCoursEtiquette> relations = appelRelations.Service<IServiceRelationCoursEtiquette>();
  relations->EtiqueterCoursPourConseilSiPasDeja(17, TypeDomaine::DepuisImage(0x0000'0100'0000'0006ull));
  EXPECT_EQ(implementation.Journal, "Etiqueter 17 " + std::to_string(0x0000'0100'0000'0006ull));
}

// A slot beyond the declared methods is refused by the dispatcher with its
// wire position.
TEST(DescriptionsLot2, SlotInconnuRefuse) {
  TResponsableEnregistre implementation;
  uint32_t numero = 1;
  void* arguments[] = {&numero};
  try {
    DescriptionServiceResponsable.Dispatcher(implementation.CommeInterface(), 67, arguments);
    ADD_FAILURE() << "slot 67 accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"L'indice de méthode 70 est invalide");
  }
  EXPECT_TRUE(implementation.Journal.empty());
}

}  // namespace DescriptionsLot2Test
