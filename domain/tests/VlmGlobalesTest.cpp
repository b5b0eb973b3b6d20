#include <gtest/gtest.h>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/DeclarationsDomaine.h"
#include "domain/NumerosCoursAnnulation.h"
#include "domain/VlmColon.h"
#include "domain/VlmEleve.h"
#include "domain/VlmGlobales.h"
#include "domain/VlmOutilsBase.h"
#include "domain/VlmPunition.h"
#include "domain/VlmSanction.h"
#include "domain/VlmSituation.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/FermetureBaseDomaine.h"
#include "link/GestionnaireFichier.h"
#include "link/UtilisateurConnecteDomaine.h"
#include "link/VlmNettoyage.h"
#include "platform/ErreursClasses.h"
#include "storage/bases/CorrectionsApresChargementBase.h"
#include "storage/forecast/ServiceTrv_RelationOrientationNiveau.h"
#include "storage/common/TraitementsExternesBase.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace VlmGlobalesTest {

TypeDomaine SemaineGlobales(uint8_t ASemaine) {
  TypeDomaine domaine;
  domaine.Inclure(ASemaine);
  return domaine;
}

uint32_t SemaineDuJour(int32_t ANumeroBase) {
  TypeDomaine domaine;
  VlmOutilsBase::DomaineSemaineCourante(ANumeroBase, domaine);
  EXPECT_EQ(domaine.NombreSemaines(), 1);
  return domaine.PremiereSemaine();
}

TEST(VlmOutilsBase, SemaineDuJourDansLAnneeScolaire) {
  // The year runs from Monday 2025-09-01 (week 1) to Friday 2026-07-03
  // (week 44).
  const struct {
    TDateTime Aujourdhui;
    uint32_t Semaine;
  } cas[] = {
      {EncodeDate(2025, 8, 20), 1}, {EncodeDate(2025, 8, 31), 1}, {EncodeDate(2025, 9, 1), 1},
      {EncodeDate(2025, 9, 7), 1},  {EncodeDate(2025, 9, 8), 2},  {EncodeDate(2025, 10, 15), 7},
      {EncodeDate(2026, 7, 3), 44}, {EncodeDate(2026, 7, 5), 44}, {EncodeDate(2026, 12, 25), 44},
  };
  for (const auto& k : cas) {
    TBaseCouranteEssai base(0, false, k.Aujourdhui);
    EXPECT_EQ(SemaineDuJour(0), k.Semaine) << VersUtf8(DateToStr(k.Aujourdhui));
  }
}

TEST(VlmOutilsBase, AnneeDeCinquanteDeuxSemaines) {
  // The last date 363 days after the first day of week 1: after the year,
  // week 52.
  TBaseCouranteEssai base(0, false, EncodeDate(2026, 9, 15));
  base->ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2025, 9, 1) + 363,
                                                     Boolean(true));
  ASSERT_EQ(base->ParametresAnnee()->GetDerniereDate(), EncodeDate(2025, 9, 1) + 363);
  EXPECT_EQ(SemaineDuJour(0), 52u);
}

TEST(VlmOutilsBase, SansBaseAucuneSemaine) {
  TBaseCouranteEssai base(0);
  TypeDomaine domaine = SemaineGlobales(3);
  VlmOutilsBase::DomaineSemaineCourante(7, domaine);
  EXPECT_EQ(domaine.NombreSemaines(), 0);
  TDateTime debut = 1;
  TDateTime fin = 1;
  VlmOutilsBase::DatesDuDomaine(7, SemaineGlobales(3), debut, fin);
  EXPECT_EQ(debut, 0);
  EXPECT_EQ(fin, 0);
}

TEST(VlmOutilsBase, DatesDuDomaine) {
  // A year beginning on Wednesday 2025-09-03: week 1 starts on Monday
  // 2025-09-01.
  TBaseCouranteEssai base(0);
  base->ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 3), EncodeDate(2026, 7, 3), Boolean(true));
  TypeDomaine semaines2a3;
  semaines2a3.InclurePlage(2, 3);
  TypeDomaine semaines10et44;
  semaines10et44.Inclure(10);
  semaines10et44.Inclure(44);
  TypeDomaine horsAnnee;
  horsAnnee.Inclure(53);
  horsAnnee.Inclure(55);
  const struct {
    const char* Nom;
    TypeDomaine Domaine;
    TDateTime Debut;
    TDateTime Fin;
  } cas[] = {
      {"premiere semaine bornee au premier jour", SemaineGlobales(1), EncodeDate(2025, 9, 3), EncodeDate(2025, 9, 7)},
      {"semaines 2 et 3", semaines2a3, EncodeDate(2025, 9, 8), EncodeDate(2025, 9, 21)},
      {"derniere semaine bornee au dernier jour", semaines10et44, EncodeDate(2025, 11, 3), EncodeDate(2026, 7, 3)},
      {"domaine vide", DomaineVide, EncodeDate(2026, 7, 3), EncodeDate(2026, 7, 3)},
      {"semaines au-dela de 52 seules", horsAnnee, EncodeDate(2026, 7, 3), EncodeDate(2026, 7, 3)},
  };
  for (const auto& k : cas) {
    TDateTime debut = 0;
    TDateTime fin = 0;
    VlmOutilsBase::DatesDuDomaine(0, k.Domaine, debut, fin);
    EXPECT_EQ(debut, k.Debut) << k.Nom;
    EXPECT_EQ(fin, k.Fin) << k.Nom;
  }
}

TEST(VlmGlobales, EtatInitialEtReinitialisationDeLAffichage) {
  TypeEtatVlm initial;
  EXPECT_EQ(initial.GCouleurFond, 0x808080);
  EXPECT_FALSE(initial.GOptionsAffichage[0]);
  EXPECT_FALSE(initial.GFiltresGenres[13]);

  TBaseCouranteEssai base(0, false, EncodeDate(2025, 10, 15));
  EXPECT_EQ(VlmGlobales::Etat().GCouleurFond, 0x808080);
  VlmColon::InitialiserCatalogue();
  VlmGlobales::ReinitialiserOptionsAffichage();
  const TypeEtatVlm& etat = VlmGlobales::Etat();
  EXPECT_EQ(etat.GCouleurFond, 0xECECEC);
  for (Boolean option : etat.GOptionsAffichage) EXPECT_TRUE(option);
  for (Boolean filtre : etat.GFiltresGenres) EXPECT_TRUE(filtre);
  EXPECT_TRUE(etat.GParametreEnvoiBaseProf.ParamEnvoyerBaseParEmail);
  EXPECT_EQ(etat.GParametreEnvoiBaseProf.MessageMail1, u"");
  EXPECT_EQ(etat.GParametreEnvoiBaseProf.MessageMail2, u"");
  EXPECT_FALSE(etat.GOptionsAffichageSuite[0]);
  EXPECT_TRUE(etat.GOptionsAffichageSuite[1]);
  EXPECT_FALSE(etat.GOptionsAffichageSuite[2]);
  // The current week of the current base (week 7, Monday 2025-10-13).
  EXPECT_EQ(etat.GDatesSemaineCourante.Debut, EncodeDate(2025, 10, 13));
  EXPECT_EQ(etat.GDatesSemaineCourante.Fin, EncodeDate(2025, 10, 19));
  EXPECT_EQ(etat.GDatesSemaineCouranteInitiale.Debut, EncodeDate(2025, 10, 13));
  EXPECT_EQ(etat.GDomaineSemaineReference, SemaineGlobales(7));
  // The catalogue was rebuilt: its labels are set.
  ASSERT_TRUE(VlmColon::ChercherColonne(ListeAffichageMatiere, u"ColMatiereCode"));
  EXPECT_EQ(VlmColon::GInfosColonnes->GestionCourant()->Contenu.LibelleCourt, u"Code");
  VlmColon::LibererCatalogue();
}

// Base 0 current on 2025-10-15 (week 7); base 1's year begins a week later,
// on Monday 2025-09-08, so that the same day is its week 6.
struct TDeuxBasesGlobales {
  TDeuxBasesGlobales() : Base0(0), Base1(1, false, EncodeDate(2025, 10, 15)) {
    Base1->ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 8), EncodeDate(2026, 7, 3), Boolean(true));
    Stockage::ChangerBaseCourante(0);
    FixerHorloge(EncodeDate(2025, 10, 15));
  }
  TBaseCouranteEssai Base0;
  TBaseCouranteEssai Base1;
};

TEST(VlmGlobales, InitialisationDUneAutreBaseQueZero) {
  TDeuxBasesGlobales b;
  TypeEtatVlm& etat = VlmGlobales::Etat();
  etat.GDatesSemaineAffichee = {EncodeDate(2030, 1, 1), EncodeDate(2030, 1, 7)};
  etat.GCouleurFond = 0x123456;
  VlmGlobales::SurInitialisationBase(1);
  // The displayed week and the display settings stay as they were.
  EXPECT_EQ(etat.GDatesSemaineAffichee.Debut, EncodeDate(2030, 1, 1));
  EXPECT_EQ(etat.GDatesSemaineAffichee.Fin, EncodeDate(2030, 1, 7));
  EXPECT_EQ(etat.GCouleurFond, 0x123456);
  // The week steps of base 1.
  EXPECT_EQ(etat.GDomaineSemaineDeBase, SemaineGlobales(6));
  EXPECT_EQ(etat.GDatesSemaineCourante.Debut, EncodeDate(2025, 10, 13));
  EXPECT_EQ(etat.GDatesSemaineCourante.Fin, EncodeDate(2025, 10, 19));
  EXPECT_EQ(etat.GDatesSemaineCouranteInitiale.Fin, EncodeDate(2025, 10, 19));
  EXPECT_EQ(etat.GDomaineSemaineReference, SemaineGlobales(6));
  // Base 1 has no course: the current week is not updated.
  EXPECT_EQ(etat.GDomaineSemaineCourante.NombreSemaines(), 0);
}

TEST(VlmGlobales, LaSemaineCouranteSuitLaBaseCouranteQuandLaBaseInitialiseeADesCours) {
  TDeuxBasesGlobales b;
  TypeCours cours{};
  CreerLigne(*b.Base1->XiCours(), cours);
  TypeEtatVlm& etat = VlmGlobales::Etat();
  // A current teacher: no update.
  VlmGlobales::ProfesseurCourant().NumeroProfesseurCourant = 3;
  VlmGlobales::SurInitialisationBase(1);
  EXPECT_EQ(etat.GDomaineSemaineCourante.NombreSemaines(), 0);
  VlmGlobales::ProfesseurCourant().NumeroProfesseurCourant = 0;
  // Without teacher or staff member, with the right to the current week (a
  // right every connected user keeps): the current week of the current
  // base, 0, not of base 1.
  VlmGlobales::SurInitialisationBase(1);
  EXPECT_EQ(etat.GDomaineSemaineCourante, SemaineGlobales(7));
  EXPECT_EQ(etat.GDomaineSemaineDeBase, SemaineGlobales(6));
}

TEST(VlmGlobales, SemaineAfficheeDeLaBasePubliee) {
  const struct {
    const char* Nom;
    TDateTime Aujourdhui;
    TypeDatesSemaine Avant;
    TypeDatesSemaine Apres;
  } cas[] = {
      {"dans l'annee: gardee",
       EncodeDate(2025, 10, 15),
       {EncodeDate(2025, 12, 1), EncodeDate(2025, 12, 7)},
       {EncodeDate(2025, 12, 1), EncodeDate(2025, 12, 7)}},
      {"un jour hors de l'annee: la semaine du jour",
       EncodeDate(2025, 10, 15),
       {EncodeDate(2025, 12, 1), EncodeDate(2026, 8, 1)},
       {EncodeDate(2025, 10, 13), EncodeDate(2025, 10, 19)}},
      {"avant l'annee: la premiere semaine",
       EncodeDate(2025, 8, 20),
       {0, 0},
       {EncodeDate(2025, 9, 1), EncodeDate(2025, 9, 7)}},
      {"apres la derniere semaine: les jours qui la precedent",
       EncodeDate(2026, 8, 20),
       {0, 0},
       {EncodeDate(2026, 6, 28), EncodeDate(2026, 7, 4)}},
      {"dans la derniere semaine: la semaine du jour",
       EncodeDate(2026, 7, 4),
       {0, 0},
       {EncodeDate(2026, 6, 29), EncodeDate(2026, 7, 5)}},
  };
  for (const auto& k : cas) {
    TBaseCouranteEssai base(0, false, k.Aujourdhui);
    VlmGlobales::Etat().GDatesSemaineAffichee = k.Avant;
    VlmGlobales::ControlerSemaineAffichee(0);
    EXPECT_EQ(VlmGlobales::Etat().GDatesSemaineAffichee.Debut, k.Apres.Debut) << k.Nom;
    EXPECT_EQ(VlmGlobales::Etat().GDatesSemaineAffichee.Fin, k.Apres.Fin) << k.Nom;
  }
  // A year that begins on Wednesday: the first displayed day is its first
  // date.
  TBaseCouranteEssai base(0, false, EncodeDate(2025, 9, 4));
  base->ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 3), EncodeDate(2026, 7, 3), Boolean(true));
  VlmGlobales::ControlerSemaineAffichee(0);
  EXPECT_EQ(VlmGlobales::Etat().GDatesSemaineAffichee.Debut, EncodeDate(2025, 9, 3));
  EXPECT_EQ(VlmGlobales::Etat().GDatesSemaineAffichee.Fin, EncodeDate(2025, 9, 9));
}

TEST(VlmGlobales, SemaineDeReference) {
  TBaseCouranteEssai base(0, false, EncodeDate(2025, 10, 15));
  TypeEtatVlm& etat = VlmGlobales::Etat();
  // The same week on weeks 1 to 52 (a week beyond 52 does not count): the
  // dates stay.
  etat.GDomaineSemaineReference = SemaineGlobales(7);
  etat.GDomaineSemaineReference.Inclure(54);
  etat.GDatesSemaineReference = {1, 2};
  VlmGlobales::ActualiserSemaineReference(0);
  EXPECT_EQ(etat.GDatesSemaineReference.Debut, 1);
  EXPECT_EQ(etat.GDatesSemaineReference.Fin, 2);
  // Another week: its dates.
  etat.GDomaineSemaineReference = SemaineGlobales(8);
  VlmGlobales::ActualiserSemaineReference(0);
  EXPECT_EQ(etat.GDomaineSemaineReference, SemaineGlobales(7));
  EXPECT_EQ(etat.GDatesSemaineReference.Debut, EncodeDate(2025, 10, 13));
  EXPECT_EQ(etat.GDatesSemaineReference.Fin, EncodeDate(2025, 10, 19));
}

// What DeclarerDomaine registered, taken back.
void RetirerDeclarationsDomaine() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IInitialisationBaseDomaine::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IFermetureBaseDomaine::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IUtilisateurConnecteDomaine::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IOperationsNettoyage::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IConstructionHistorique::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(ICorrectionsApresChargement::IID);
  ServiceTrv_RelationOrientationNiveau::DeclarerChargeurOrientationsParDefaut(nullptr);
  VlmColon::LibererCatalogue();
}

TEST(VlmGlobales, LeCrochetDesBasesPreparees) {
  // The storage layer's bases call the hook the domain registers at start:
  // the week steps for every base, the display settings for the published
  // one only.
  TBaseCouranteEssai base1(1, true, EncodeDate(2025, 10, 15));
  TBaseCouranteEssai base0(0, true, EncodeDate(2025, 10, 15));
  DeclarerDomaine();
  ListeNetBases::NetBase(1)->PreparerBaseXi();
  EXPECT_EQ(VlmGlobales::Etat().GCouleurFond, 0x808080);
  EXPECT_EQ(VlmGlobales::Etat().GDomaineSemaineDeBase.NombreSemaines(), 1);
  VlmGlobales::Etat().GDomaineSemaineDeBase = DomaineVide;
  ListeNetBases::NetBase(0)->PreparerBaseXi();
  EXPECT_EQ(VlmGlobales::Etat().GCouleurFond, 0xECECEC);
  EXPECT_EQ(VlmGlobales::Etat().GDomaineSemaineDeBase.NombreSemaines(), 1);
  ASSERT_TRUE(VlmColon::ChercherColonne(ListeAffichageProf, u"ColProfIndicatifTelPort"));
  EXPECT_EQ(VlmColon::GInfosColonnes->GestionCourant()->Contenu.LibelleCourt, u"+xx");
  RetirerDeclarationsDomaine();
}

// Closing a base through the link's file manager empties the punishment and
// sanction lists criteria, and emptying a rank's course numbers leaves the
// other ranks' alone.
TEST(VlmGlobales, LeCrochetDeFermetureDesBases) {
  DeclarerDomaine();
  VlmPunition::CriteresSurDateDemande().TabClasses.Ajouter(4);
  VlmPunition::CriteresSurDateDemande().CritereEtape = Punitions_Effectuees;
  VlmPunition::CriteresSurProgrammation().ListeDemandeur[u"professeur"].Ajouter(2);
  VlmPunition::CriteresSurProgrammation().DateDExecution = EncodeDate(2026, 3, 2);
  VlmSanction::CriteresExtraction().TabNature.Ajouter(7);
  VlmSanction::CriteresExtraction().DatesDemande.Debut = EncodeDate(2026, 3, 2);
  {
    TGestionnaireFichier gestionnaire(Chaine(), nullptr, nullptr);
    EXPECT_TRUE(gestionnaire.Fermer());
  }
  EXPECT_EQ(VlmPunition::CriteresSurDateDemande().TabClasses.Count(), 0);
  EXPECT_EQ(VlmPunition::CriteresSurDateDemande().CritereEtape, Punitions_Toutes);
  EXPECT_TRUE(VlmPunition::CriteresSurProgrammation().ListeDemandeur.empty());
  EXPECT_EQ(VlmPunition::CriteresSurProgrammation().DateDExecution, 0);
  EXPECT_EQ(VlmSanction::CriteresExtraction().TabNature.Count(), 0);
  EXPECT_EQ(VlmSanction::CriteresExtraction().DatesDemande.Debut, 0);

  NumerosCoursAnnulation::NumerosDeBase(3).Ajouter(12);
  NumerosCoursAnnulation::NumerosDeBase(4).Ajouter(13);
  Stockage::TGardeBaseCourante garde(3);
  EXPECT_EQ(NumerosCoursAnnulation::NumerosDeBaseCourante().Count(), 1);
  FermetureBaseDomaine::ViderNumerosCoursDeBase(3);
  EXPECT_EQ(NumerosCoursAnnulation::NumerosDeBaseCourante().Count(), 0);
  EXPECT_EQ(NumerosCoursAnnulation::NumerosDeBase(4).Count(), 1);
  NumerosCoursAnnulation::ViderNumerosDeBase(4);
  RetirerDeclarationsDomaine();
}

// The link's data module records the connected user's idents at login and
// clears them when the link goes down: the login in restricted
// modification's is the current staff member the rights tests see.
TEST(VlmGlobales, LesIdentsDuLoginVusParLesTestsDeDroits) {
  TBaseCouranteEssai base(0, true);
  TypePersonnel personnel{};
  personnel.Nom = u"Martin";
  const uint32_t numero = CreerLigne(*base->XiPersonnel(), personnel);
  DeclarerDomaine();
  VlmEleve::SetNumeroProfesseurCourant(0);
  ASSERT_TRUE(VlmEleve::SansProfesseurNiPersonnelCourant());
  UtilisateurConnecteDomaine::EnregistrerLogin(DemandeModifRestreinte, personnel.Ident);
  EXPECT_EQ(VlmEleve::GetIdentPersonnelCourant(), personnel.Ident);
  EXPECT_EQ(VlmEleve::NumeroPersonnelCourant(), numero);
  EXPECT_TRUE(VlmEleve::ExistePersonnelCourant());
  EXPECT_FALSE(VlmEleve::SansProfesseurNiPersonnelCourant());
  EXPECT_FALSE(VlmEleve::SansProfesseurNiPersonnelParticulier());
  EXPECT_EQ(VlmGlobales::Etat().IdentProfesseurCourant, 0u);
  // A login in modification: the other slot, the staff member's cleared.
  UtilisateurConnecteDomaine::EnregistrerLogin(DemandeInvite, 77);
  EXPECT_EQ(VlmGlobales::Etat().IdentProfesseurCourant, 77u);
  EXPECT_EQ(VlmEleve::GetIdentPersonnelCourant(), 0u);
  EXPECT_TRUE(VlmEleve::SansProfesseurNiPersonnelCourant());
  // The restricted login again, then the link down: nobody.
  UtilisateurConnecteDomaine::EnregistrerLogin(DemandeModifRestreinte, personnel.Ident);
  ASSERT_TRUE(VlmEleve::ExistePersonnelCourant());
  UtilisateurConnecteDomaine::Oublier();
  EXPECT_EQ(VlmGlobales::Etat().IdentProfesseurCourant, 0u);
  EXPECT_EQ(VlmEleve::GetIdentPersonnelCourant(), 0u);
  EXPECT_TRUE(VlmEleve::SansProfesseurNiPersonnelCourant());
  RetirerDeclarationsDomaine();
}

// A users base object in the list of open bases: not a school base object.
class TInstanciateurAutreBaseGlobales : public TObjetInterfacable, public IInstanciateurBase {
 public:
  TInstanciateurAutreBaseGlobales() : TObjetInterfacable(true) {}
  void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiUtilisateurs>(ANumeroBase);
    ANetBase =
        new TNetBase(static_cast<uint32_t>(ANumeroBase), nullptr, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi);
  }
  TNetBase* GetBasePubliee() override { return nullptr; }
  void SetBasePubliee(TNetBase*) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurAutreBaseGlobales, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(VlmSituation, BaseXiTrvDUnNumero) {
  EXPECT_EQ(VlmSituation::GetBaseXiTrv(41), nullptr);
  TBaseCouranteEssai base(3, true);
  EXPECT_EQ(VlmSituation::GetBaseXiTrv(3), base.Base);
  EXPECT_EQ(VlmSituation::GetBaseXiTrv(4), nullptr);
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  ASSERT_NE(liste->GetNetBase(5, IPtr<IInstanciateurBase>(new TInstanciateurAutreBaseGlobales())), nullptr);
  EXPECT_THROW(VlmSituation::GetBaseXiTrv(5), EInvalidCast);
  liste->FreeNetBase(5);
}

}  // namespace VlmGlobalesTest
