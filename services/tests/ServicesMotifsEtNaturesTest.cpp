// The reasons and natures of school-life events on a small school base: the
// seven services with the absences' services of the program and recording
// doubles of the latenesses, staff absences, orientations of the levels,
// punishments and sanctions (which apply their changes to the tables). The
// exemption flag recounts the absences of a pupil-absence reason and only
// changes a lateness reason; each deletion leaves the events of its row as
// its member says (reference cleared or events deleted), refuses built-in
// rows before anything changes, and is undone whole when a cascade step
// fails; the protected one-field changes, the statuses of a staff reason,
// the templates and the array forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_Places.h"
#include "services/administrative-import/ImplServiceTrv_AbsenceFormatGEP.h"
#include "services/administrative-import/ImplServiceTrv_EleveGEP.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/TypesServices.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/school-life/ImplServiceTrv_AbsenceEleve.h"
#include "services/school-life/ImplServiceTrv_AbsenceInternat.h"
#include "services/school-life/ImplServiceTrv_MotifAbsenceEleve.h"
#include "services/school-life/ImplServiceTrv_MotifAbsenceRessource.h"
#include "services/school-life/ImplServiceTrv_MotifDeSortie.h"
#include "services/school-life/ImplServiceTrv_MotifRetard.h"
#include "services/school-life/ImplServiceTrv_Nature.h"
#include "services/school-life/ImplServiceTrv_NaturePunition.h"
#include "services/school-life/ImplServiceTrv_NatureSanction.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_Sanction.h"

namespace ServicesMotifsEtNaturesTest {

using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const Chaine cRefusParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
const Chaine cInexistant = u"Article inexistant";

class MotifsEtNatures : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceMotifAbsenceEleve>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceMotifAbsenceRessource>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceMotifDeSortie>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceMotifRetard>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceNature>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceNaturePunition>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceNatureSanction>(B.Liste(), &B.Base(), B.NetBase());
    // The absences' and pupils' services of the program.
    CreerService<TServiceAbsenceEleve>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceAbsenceFormatGEP>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceAbsenceInternat>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEleve>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEleveGEPDirect>(B.Liste(), &B.Base(), B.NetBase());
    // The services not built yet: their doubles do what the services would.
    D.Simuler(DescriptionServiceRetard, [this](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(DescriptionServiceRetard, ASlot, u"Modifier"))
        Ecrire(*Base().XiRetard(), ArgumentService<uint32_t>(A, 0), ArgumentService<TypeRetard>(A, 1));
    });
    D.Simuler(DescriptionServiceRelationOrientationNiveau, [this](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceRelationOrientationNiveau, ASlot, u"ModifierNature")) return;
      TXiRelationOrientationNiveau& relations = *Base().XiRelationOrientationNiveau();
      TypeRelationOrientationNiveau relation = Lire(relations, ArgumentService<uint32_t>(A, 0));
      relation.NumeroNature = ArgumentService<uint32_t>(A, 1);
      Ecrire(relations, ArgumentService<uint32_t>(A, 0), relation);
    });
    SupprimerParDouble(DescriptionServiceAbsenceRessource, [this] { return Base().XiAbsenceRessource(); });
    SupprimerParDouble(DescriptionServicePunition, [this] { return Base().XiPunition(); });
    SupprimerParDouble(DescriptionServiceSanction, [this] { return Base().XiSanction(); });
    Eleve = B.CreerEleve(u"DUPONT", 0);
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  template <class I>
  IPtr<I> Service() const {
    return ServicesInvocables::Service<I>(B.Liste());
  }
  template <class T>
  static void Ecrire(TXiClientServeur<T>& ATable, uint32_t ANumero, T ARecord) {
    if (!ATable.Modifier(ANumero, ARecord)) throw Exception(u"refusé");
  }
  // The double's array deletion deletes its rows (unless Garder).
  void SupprimerParDouble(const TDescriptionService& ADescription, std::function<TXiClientServeur_*()> ATable) {
    const TDescriptionService* description = &ADescription;
    D.Simuler(ADescription, [this, description, ATable](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(*description, ASlot, u"SupprimerTableau") || Garder) return;
      for (const uint32_t numero : DoublesServicesEssai::Tableau(A, 1)) ATable()->Supprimer(numero);
    });
  }

  // The reason's absence over the places of the next open day (one pupil's
  // absences start apart).
  uint32_t AbsenceDUnJour(uint32_t AMotif) {
    const uint32_t parJour = Base().ParametresGrille()->GetPlacesParJour();
    uint32_t debut = FJourSuivant;
    while (!Base().ParametresGrille()->EstJourOuvre(Base().RequetesPlaces()->DateDePlace(debut))) debut += parJour;
    FJourSuivant = debut + parJour;
    TypeAbsenceEleve absence{};
    absence.NumeroEleve = Eleve;
    absence.PlaceDebut = debut;
    absence.PlaceFin = debut + parJour - 1;
    absence.NumeroMotif = AMotif;
    return LigneBrute(*Base().XiAbsenceEleve(), absence);
  }

  // The record with a label of its own: the reasons' and natures' labels
  // are unique keys.
  template <class T>
  T Nomme(T ARecord) {
    ARecord.Libelle = u"Libellé " + IntToStr(++FLibelles);
    return ARecord;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  int32_t FLibelles = 0;
  uint32_t FJourSuivant = 0;
  uint32_t Eleve = 0;
  // The doubles' deletions leave their rows.
  bool Garder = false;
};

TEST_F(MotifsEtNatures, CreationsSurLaLigneParDefaut) {
  uint32_t numero = 0;
  Service<IServiceMotifAbsenceEleve>()->Creer(u"Malade", numero);
  const TypeMotifAbsenceEleve motif = Lire(*Base().XiMotifAbsenceEleve(), numero);
  EXPECT_EQ(motif.Libelle, u"Malade");
  EXPECT_EQ(motif.OrigineCreation, OCMAE_Utilisateur);
  EXPECT_EQ(motif.NumeroLettreType, 0u);
  EXPECT_EQ(motif.NumeroSMSType, 0u);

  TypeTableauStatutsMotifs statuts{TypeStatutMotif::Administratif, TypeStatutMotif::Personnel,
                                   TypeStatutMotif::Accompagnateur, TypeStatutMotif::AbsEleve,
                                   TypeStatutMotif::SMAucun};
  Service<IServiceMotifAbsenceRessource>()->Creer(0x00FF00, statuts, u"Stage", numero);
  const TypeMotifAbsenceRessource ressource = Lire(*Base().XiMotifAbsenceRessource(), numero);
  EXPECT_EQ(ressource.CouleurMotif, 0x00FF00);
  EXPECT_EQ(ressource.StatutMotif, statuts);
  EXPECT_EQ(ressource.Libelle, u"Stage");
  EXPECT_EQ(ressource.OrigineCreation, OCMAR_Utilisateur);

  Service<IServiceMotifDeSortie>()->Creer(u"Déménagement", numero);
  EXPECT_EQ(Lire(*Base().XiMotifDeSortie(), numero).LibelleLong, u"Déménagement");

  Service<IServiceNaturePunition>()->Creer(u"Colle", GP_Retenues, numero);
  const TypeNaturePunition punition = Lire(*Base().XiNaturePunition(), numero);
  EXPECT_EQ(punition.Libelle, u"Colle");
  EXPECT_EQ(punition.GenrePunition, GP_Retenues);
  EXPECT_EQ(punition.OrigineCreation, OCNP_Utilisateur);

  Service<IServiceNatureSanction>()->Creer(u"Blâme écrit", GS_Blame, numero);
  EXPECT_EQ(Lire(*Base().XiNatureSanction(), numero).GenreSanction, GS_Blame);
  Service<IServiceNature>()->Creer(u"Voie", numero);
  EXPECT_EQ(Lire(*Base().XiNature(), numero).OrigineCreation, TypeOrigineCreationNature::OCN_Utilisateur);
}

TEST_F(MotifsEtNatures, DispenseRecompteLesAbsencesDuMotif) {
  TypeMotifAbsenceEleve motif{};
  motif.Libelle = u"Sport";
  const uint32_t m = LigneBrute(*Base().XiMotifAbsenceEleve(), Nomme(motif));
  const uint32_t autre = LigneBrute(*Base().XiMotifAbsenceEleve(), Nomme(motif));
  const uint32_t a = AbsenceDUnJour(m);
  const uint32_t b = AbsenceDUnJour(m);
  const uint32_t c = AbsenceDUnJour(autre);
  TXiAbsenceEleve& absences = *Base().XiAbsenceEleve();
  const int32_t compte = Base().RequetesAbsenceEleve()->DemiJourneesBulletin(a);
  ASSERT_GT(compte, 0);
  for (const uint32_t n : {a, b, c}) Changer(absences, n, [&](TypeAbsenceEleve& X) { X.DemiJourneesBulletin = 7; });

  Service<IServiceMotifAbsenceEleve>()->ModifierDispense(m, true);
  EXPECT_TRUE(Lire(*Base().XiMotifAbsenceEleve(), m).Dispense);
  EXPECT_EQ(Lire(absences, a).DemiJourneesBulletin, 0);
  EXPECT_EQ(Lire(absences, b).DemiJourneesBulletin, 0);
  EXPECT_EQ(Lire(absences, c).DemiJourneesBulletin, 7);

  Service<IServiceMotifAbsenceEleve>()->ModifierDispense(m, false);
  EXPECT_EQ(Lire(absences, a).DemiJourneesBulletin, compte);
  EXPECT_EQ(Lire(absences, b).DemiJourneesBulletin, compte);
  EXPECT_EQ(Lire(absences, c).DemiJourneesBulletin, 7);

  // A lateness reason: the flag alone, nothing called, no lateness touched.
  TypeMotifRetard motifRetard{};
  const uint32_t r = LigneBrute(*Base().XiMotifRetard(), Nomme(motifRetard));
  TypeRetard retard{};
  retard.NumeroEleve = Eleve;
  retard.NumeroMotif = r;
  LigneBrute(*Base().XiRetard(), retard);
  const std::string avant = TBaseServicesEssai::Etat({Base().XiRetard(), Base().XiAbsenceEleve()});
  Service<IServiceMotifRetard>()->ModifierDispense(r, true);
  EXPECT_TRUE(Lire(*Base().XiMotifRetard(), r).Dispense);
  EXPECT_EQ(TBaseServicesEssai::Etat({Base().XiRetard(), Base().XiAbsenceEleve()}), avant);
  EXPECT_TRUE(D.Journal().empty()) << ::testing::PrintToString(D.Journal());
}

TEST_F(MotifsEtNatures, SuppressionMotifAbsenceEleveGardeSesAbsences) {
  TypeMotifAbsenceEleve motif{};
  const uint32_t m = LigneBrute(*Base().XiMotifAbsenceEleve(), Nomme(motif));
  const uint32_t autre = LigneBrute(*Base().XiMotifAbsenceEleve(), Nomme(motif));
  const uint32_t a = AbsenceDUnJour(m);
  const uint32_t c = AbsenceDUnJour(autre);
  TypeAbsenceFormatGEP absenceGEP{};
  absenceGEP.NumeroEleve = Eleve;
  absenceGEP.Genre = T_Absence;
  absenceGEP.NumeroMotif = m;
  const uint32_t g = LigneBrute(*Base().XiAbsenceFormatGEP(), absenceGEP);
  // A lateness row of the same form names a lateness reason of the same
  // number: it stays as it is.
  TypeMotifRetard motifRetard{};
  while (LigneBrute(*Base().XiMotifRetard(), Nomme(motifRetard)) < m) {
  }
  absenceGEP.Genre = T_Retard;
  const uint32_t gr = LigneBrute(*Base().XiAbsenceFormatGEP(), absenceGEP);
  TypeAbsenceInternat internat{};
  internat.NumeroEleve = Eleve;
  internat.NumeroMotif = m;
  const uint32_t i = LigneBrute(*Base().XiAbsenceInternat(), internat);

  Service<IServiceMotifAbsenceEleve>()->Supprimer(m);
  EXPECT_FALSE(Base().XiMotifAbsenceEleve()->ArticleExiste(m));
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), a).NumeroMotif, 0u);
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), c).NumeroMotif, autre);
  EXPECT_EQ(Lire(*Base().XiAbsenceFormatGEP(), g).NumeroMotif, 0u);
  EXPECT_EQ(Lire(*Base().XiAbsenceFormatGEP(), gr).NumeroMotif, m);
  EXPECT_EQ(Lire(*Base().XiAbsenceInternat(), i).NumeroMotif, 0u);
  EXPECT_EQ(MessageDe([&] { Service<IServiceMotifAbsenceEleve>()->Supprimer(0); }), cInexistant);
}

TEST_F(MotifsEtNatures, SuppressionMotifDeSortieEtMotifRetard) {
  TypeMotifDeSortie sortie{};
  sortie.LibelleLong = u"Départ";
  const uint32_t s = LigneBrute(*Base().XiMotifDeSortie(), sortie);
  Changer(*Base().XiEleve(), Eleve, [&](TypeEleve& E) { E.NumeroMotifDeSortie = s; });
  TypeEleveGEP eleveGEP{};
  eleveGEP.NumeroMotifDeSortie = s;
  const uint32_t g = LigneBrute(*Base().XiEleveGEP(), eleveGEP);
  Service<IServiceMotifDeSortie>()->Supprimer(s);
  EXPECT_FALSE(Base().XiMotifDeSortie()->ArticleExiste(s));
  EXPECT_EQ(Lire(*Base().XiEleve(), Eleve).NumeroMotifDeSortie, 0u);
  EXPECT_EQ(Lire(*Base().XiEleveGEP(), g).NumeroMotifDeSortie, 0u);

  TypeMotifRetard motif{};
  const uint32_t r = LigneBrute(*Base().XiMotifRetard(), Nomme(motif));
  TypeRetard retard{};
  retard.NumeroEleve = Eleve;
  retard.NumeroMotif = r;
  const uint32_t l = LigneBrute(*Base().XiRetard(), retard);
  Service<IServiceMotifRetard>()->Supprimer(r);
  EXPECT_FALSE(Base().XiMotifRetard()->ArticleExiste(r));
  EXPECT_EQ(Lire(*Base().XiRetard(), l).NumeroMotif, 0u);
  ASSERT_EQ(D.Journal().size(), 1u);
  EXPECT_EQ(D.Journal()[0].rfind("IServiceRetard.Modifier(" + std::to_string(l) + ",", 0), 0u) << D.Journal()[0];
}

// The natures of punishment and sanction: the deletion takes their events;
// a built-in one is refused before anything is called or changed.
TEST_F(MotifsEtNatures, SuppressionNaturesPunitionEtSanction) {
  struct TCas {
    const char* Nom;
    std::function<uint32_t(bool)> Nature;
    std::function<uint32_t(uint32_t)> Evenement;
    TXiClientServeur_* Table;
    TXiClientServeur_* Evenements;
    std::function<void(uint32_t)> Supprimer;
    const char* Appel;
  };
  TBaseXiTrv& b = Base();
  const TCas cas[] = {
      {"punition",
       [&](bool AParDefaut) {
         TypeNaturePunition n{};
         n.OrigineCreation = AParDefaut ? OCNP_Pre_Retenue : OCNP_Utilisateur;
         return LigneBrute(*b.XiNaturePunition(), Nomme(n));
       },
       [&](uint32_t ANature) {
         TypePunition p{};
         p.NumeroNaturePunition = ANature;
         return LigneBrute(*b.XiPunition(), p);
       },
       b.XiNaturePunition(), b.XiPunition(), [&](uint32_t N) { Service<IServiceNaturePunition>()->Supprimer(N); },
       "IServicePunition.SupprimerTableau("},
      {"sanction",
       [&](bool AParDefaut) {
         TypeNatureSanction n{};
         n.OrigineCreation = AParDefaut ? TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement
                                        : TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
         return LigneBrute(*b.XiNatureSanction(), Nomme(n));
       },
       [&](uint32_t ANature) {
         TypeSanction s{};
         s.NumeroNatureSanction = ANature;
         return LigneBrute(*b.XiSanction(), s);
       },
       b.XiNatureSanction(), b.XiSanction(), [&](uint32_t N) { Service<IServiceNatureSanction>()->Supprimer(N); },
       "IServiceSanction.SupprimerTableau("},
  };
  for (const TCas& c : cas) {
    const uint32_t parDefaut = c.Nature(true);
    const uint32_t utilisateur = c.Nature(false);
    const uint32_t e1 = c.Evenement(utilisateur);
    const uint32_t e2 = c.Evenement(utilisateur);
    const uint32_t e3 = c.Evenement(parDefaut);
    const size_t appels = D.Journal().size();
    const std::string avant = TBaseServicesEssai::Etat({c.Table, c.Evenements});
    EXPECT_EQ(MessageDe([&] { c.Supprimer(parDefaut); }), cRefusParDefaut) << c.Nom;
    EXPECT_EQ(TBaseServicesEssai::Etat({c.Table, c.Evenements}), avant) << c.Nom;
    EXPECT_EQ(D.Journal().size(), appels) << c.Nom;

    c.Supprimer(utilisateur);
    EXPECT_FALSE(c.Table->ArticleExiste(utilisateur)) << c.Nom;
    EXPECT_FALSE(c.Evenements->ArticleExiste(e1)) << c.Nom;
    EXPECT_FALSE(c.Evenements->ArticleExiste(e2)) << c.Nom;
    EXPECT_TRUE(c.Evenements->ArticleExiste(e3)) << c.Nom;
    ASSERT_EQ(D.Journal().size(), appels + 1) << c.Nom;
    EXPECT_EQ(D.Journal().back(), c.Appel + DoublesServicesEssai::Liste({e1, e2}) + ",0)") << c.Nom;

    // A nature without events still calls the deletion, with none.
    const uint32_t seule = c.Nature(false);
    c.Supprimer(seule);
    EXPECT_EQ(D.Journal().back(), std::string(c.Appel) + "[],0)") << c.Nom;
  }
}

TEST_F(MotifsEtNatures, SuppressionMotifAbsenceRessource) {
  TXiMotifAbsenceRessource& motifs = *Base().XiMotifAbsenceRessource();
  TypeMotifAbsenceRessource motif{};
  motif.OrigineCreation = OCMAR_Pre_Maladie;
  const uint32_t maladie = LigneBrute(motifs, Nomme(motif));
  motifs.SetNumeroMotifPredefini(OCMAR_Pre_Maladie, maladie);
  motif.OrigineCreation = OCMAR_Utilisateur;
  const uint32_t m = LigneBrute(motifs, Nomme(motif));
  TypeAbsenceRessource absence{};
  absence.NumeroMotif = m;
  const uint32_t a = LigneBrute(*Base().XiAbsenceRessource(), absence);
  absence.NumeroMotif = maladie;
  const uint32_t aMaladie = LigneBrute(*Base().XiAbsenceRessource(), absence);

  EXPECT_EQ(MessageDe([&] { Service<IServiceMotifAbsenceRessource>()->Supprimer(maladie); }), cRefusParDefaut);
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_TRUE(Base().XiAbsenceRessource()->ArticleExiste(aMaladie));

  // An absence that cannot go: the reason's deletion is refused by the
  // table on the remaining reference, and everything stays.
  Garder = true;
  const std::string avant = TBaseServicesEssai::Etat({&motifs, Base().XiAbsenceRessource()});
  EXPECT_NE(MessageDe([&] { Service<IServiceMotifAbsenceRessource>()->Supprimer(m); }), u"(aucune exception)");
  EXPECT_EQ(TBaseServicesEssai::Etat({&motifs, Base().XiAbsenceRessource()}), avant);
  ASSERT_EQ(D.Journal().size(), 1u);
  // Each absence on its own: OOT_ContinuerSiErreur.
  EXPECT_EQ(D.Journal()[0], "IServiceAbsenceRessource.SupprimerTableau(" + DoublesServicesEssai::Liste({a}) + ",1)");

  Garder = false;
  Service<IServiceMotifAbsenceRessource>()->Supprimer(m);
  EXPECT_FALSE(motifs.ArticleExiste(m));
  EXPECT_FALSE(Base().XiAbsenceRessource()->ArticleExiste(a));
  EXPECT_TRUE(Base().XiAbsenceRessource()->ArticleExiste(aMaladie));
}

TEST_F(MotifsEtNatures, SuppressionNatureOrientationDefaitToutSurEchec) {
  TXiNature& natures = *Base().XiNature();
  TypeNature nature{};
  nature.OrigineCreation = TypeOrigineCreationNature::OCN_Pre_Passage;
  const uint32_t passage = LigneBrute(natures, Nomme(nature));
  nature.OrigineCreation = TypeOrigineCreationNature::OCN_Utilisateur;
  const uint32_t n = LigneBrute(natures, Nomme(nature));
  TypeNiveau niveau{};
  niveau.Libelle = u"3EME";
  TypeOrientation orientation{};
  orientation.Libelle = u"2GT";
  TypeRelationOrientationNiveau relation{};
  relation.NumeroNiveau = LigneBrute(*Base().XiNiveau(), niveau);
  relation.NumeroOrientation = LigneBrute(*Base().XiOrientation(), orientation);
  relation.NumeroNature = n;
  TXiRelationOrientationNiveau& relations = *Base().XiRelationOrientationNiveau();
  const uint32_t r1 = LigneBrute(relations, relation);
  orientation.Libelle = u"CAP";
  relation.NumeroOrientation = LigneBrute(*Base().XiOrientation(), orientation);
  const uint32_t r2 = LigneBrute(relations, relation);
  ASSERT_NE(r1 * r2, 0u);

  EXPECT_EQ(MessageDe([&] { Service<IServiceNature>()->Supprimer(passage); }), cRefusParDefaut);
  EXPECT_EQ(MessageDe([&] { Service<IServiceNature>()->Supprimer(0); }), cInexistant);
  EXPECT_TRUE(D.Journal().empty());

  // The second relation's change fails: the first one's is undone.
  const std::string avant = TBaseServicesEssai::Etat({&natures, &relations});
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Service<IServiceNature>()->Supprimer(n); }), u"refusé");
  EXPECT_EQ(TBaseServicesEssai::Etat({&natures, &relations}), avant);

  D.EchouerAuAppel(0, {});
  Service<IServiceNature>()->Supprimer(n);
  EXPECT_FALSE(natures.ArticleExiste(n));
  EXPECT_EQ(Lire(relations, r1).NumeroNature, 0u);
  EXPECT_EQ(Lire(relations, r2).NumeroNature, 0u);
  EXPECT_EQ(D.Journal().back(), "IServiceRelationOrientationNiveau.ModifierNature(" + std::to_string(r2) + ",0)");
}

TEST_F(MotifsEtNatures, StatutMotifDeGenre) {
  struct TCas {
    TypeGenreRessource Genre;
    std::vector<TypeGenreRessource> Changes;
  };
  using G = TypeGenreRessource;
  const TCas cas[] = {
      {G::Classe, {G::Groupe, G::Classe, G::PartieDivision}},
      {G::Groupe, {G::Groupe}},
      {G::Professeur, {G::Professeur}},
      {G::PartieDivision, {G::PartieDivision}},
  };
  for (const TCas& c : cas) {
    TypeMotifAbsenceRessource motif{};
    const uint32_t m = LigneBrute(*Base().XiMotifAbsenceRessource(), Nomme(motif));
    Service<IServiceMotifAbsenceRessource>()->ModifierStatutMotifDeGenre(m, c.Genre, TypeStatutMotif::Personnel);
    TypeTableauStatutsMotifs attendu{};
    for (const G genre : c.Changes) attendu[static_cast<size_t>(genre)] = TypeStatutMotif::Personnel;
    EXPECT_EQ(Lire(*Base().XiMotifAbsenceRessource(), m).StatutMotif, attendu) << static_cast<int>(c.Genre);
  }
}

// Label and kind of a built-in nature are refused; its whole row is not.
TEST_F(MotifsEtNatures, NaturesParDefautProtegees) {
  TypeNatureSanction sanction{};
  sanction.OrigineCreation = TypeOrigineCreationNatureSanction::OCNS_Pre_Blame;
  sanction.Libelle = u"Blâme";
  const uint32_t s = LigneBrute(*Base().XiNatureSanction(), Nomme(sanction));
  TypeNaturePunition punition{};
  punition.OrigineCreation = OCNP_Pre_TIG;
  punition.Libelle = u"TIG";
  const uint32_t p = LigneBrute(*Base().XiNaturePunition(), Nomme(punition));
  const std::string avant = TBaseServicesEssai::Etat({Base().XiNatureSanction(), Base().XiNaturePunition()});
  const std::function<void()> refusees[] = {
      [&] { Service<IServiceNatureSanction>()->ModifierLibelle(s, u"Autre"); },
      [&] { Service<IServiceNatureSanction>()->ModifierGenre(s, GS_Autre_Sanction); },
      [&] { Service<IServiceNaturePunition>()->ModifierLibelle(p, u"Autre"); },
      [&] { Service<IServiceNaturePunition>()->ModifierGenre(p, GP_Autre); },
  };
  for (const auto& appel : refusees) EXPECT_EQ(MessageDe(appel), cRefusParDefaut);
  EXPECT_EQ(TBaseServicesEssai::Etat({Base().XiNatureSanction(), Base().XiNaturePunition()}), avant);

  sanction.Libelle = u"Blâme du chef";
  Service<IServiceNatureSanction>()->ModifierSurModele(s, sanction);
  EXPECT_EQ(Lire(*Base().XiNatureSanction(), s).Libelle, u"Blâme du chef");
  // The templates never ask the table either.
  TypeLettreTypeCP lettre{};
  lettre.Libelle = u"Convocation";
  const uint32_t l = LigneBrute(*Base().XiLettreType(), lettre);
  Service<IServiceNaturePunition>()->ModifierLettreType(p, l);
  EXPECT_EQ(Lire(*Base().XiNaturePunition(), p).NumeroLettreType, l);

  // A user nature changes.
  punition.OrigineCreation = OCNP_Utilisateur;
  const uint32_t u = LigneBrute(*Base().XiNaturePunition(), Nomme(punition));
  Service<IServiceNaturePunition>()->ModifierLibelle(u, u"Devoir");
  Service<IServiceNaturePunition>()->ModifierGenre(u, GP_Devoir);
  EXPECT_EQ(Lire(*Base().XiNaturePunition(), u).Libelle, u"Devoir");
  EXPECT_EQ(Lire(*Base().XiNaturePunition(), u).GenrePunition, GP_Devoir);
}

// Letter and SMS templates: 0 removes, a missing row is refused and
// changes nothing; the array forms count each reason.
TEST_F(MotifsEtNatures, ModelesDeLettreEtDeSMS) {
  TypeLettreTypeCP lettre{};
  lettre.Libelle = u"Convocation";
  const uint32_t l = LigneBrute(*Base().XiLettreType(), lettre);
  TypeSMSTypeCP sms{};
  sms.Libelle = u"Rappel";
  const uint32_t s = LigneBrute(*Base().XiSMSType(), sms);
  TypeMotifAbsenceEleve motif{};
  const uint32_t m1 = LigneBrute(*Base().XiMotifAbsenceEleve(), Nomme(motif));
  const uint32_t m2 = LigneBrute(*Base().XiMotifAbsenceEleve(), Nomme(motif));
  const IPtr<IServiceMotifAbsenceEleve> service = Service<IServiceMotifAbsenceEleve>();
  TXiMotifAbsenceEleve& motifs = *Base().XiMotifAbsenceEleve();

  EXPECT_FALSE(service->ModifierLettreTypeTableau({m1, m2}, l, OOT_AnnulerSiErreur));
  EXPECT_EQ(Lire(motifs, m1).NumeroLettreType, l);
  EXPECT_EQ(Lire(motifs, m2).NumeroLettreType, l);
  service->ModifierLettreType(m1, 0);
  EXPECT_EQ(Lire(motifs, m1).NumeroLettreType, 0u);
  EXPECT_EQ(MessageDe([&] { service->ModifierLettreType(m2, l + 100); }), cInexistant);
  EXPECT_EQ(Lire(motifs, m2).NumeroLettreType, l);

  service->ModifierSMSType(m2, s);
  EXPECT_EQ(Lire(motifs, m2).NumeroSMSType, s);
  EXPECT_EQ(MessageDe([&] { service->ModifierSMSType(m2, s + 100); }), cInexistant);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(service->ModifierSMSTypeTableau({m1, m2 + 100, m2}, 0, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{m2 + 100});
  EXPECT_EQ(Lire(motifs, m2).NumeroSMSType, 0u);

  TypeMotifRetard retard{};
  const uint32_t r = LigneBrute(*Base().XiMotifRetard(), Nomme(retard));
  Service<IServiceMotifRetard>()->ModifierLettreType(r, l);
  EXPECT_EQ(Lire(*Base().XiMotifRetard(), r).NumeroLettreType, l);
  EXPECT_EQ(MessageDe([&] { Service<IServiceMotifRetard>()->ModifierSMSType(r, s + 100); }), cInexistant);
}

// The natures' array deletion: a built-in one fails alone under
// OOT_ContinuerSiErreur; the whole row keeps the stored ident.
TEST_F(MotifsEtNatures, SuppressionTableauEtModificationSurModele) {
  TypeNaturePunition nature{};
  const uint32_t a = LigneBrute(*Base().XiNaturePunition(), Nomme(nature));
  nature.OrigineCreation = OCNP_Pre_ExclusionCours;
  const uint32_t parDefaut = LigneBrute(*Base().XiNaturePunition(), Nomme(nature));
  nature.OrigineCreation = OCNP_Utilisateur;
  const uint32_t c = LigneBrute(*Base().XiNaturePunition(), Nomme(nature));
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service<IServiceNaturePunition>()->SupprimerTableau({a, parDefaut, c}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(partiel->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{parDefaut});
  EXPECT_FALSE(Base().XiNaturePunition()->ArticleExiste(a));
  EXPECT_TRUE(Base().XiNaturePunition()->ArticleExiste(parDefaut));
  EXPECT_FALSE(Base().XiNaturePunition()->ArticleExiste(c));

  TypeMotifRetard retard{};
  retard.Libelle = u"Bus";
  const uint32_t r = LigneBrute(*Base().XiMotifRetard(), Nomme(retard));
  const uint32_t ident = Lire(*Base().XiMotifRetard(), r).Ident;
  retard.Ident = ident + 50;
  retard.Libelle = u"Train";
  Service<IServiceMotifRetard>()->Modifier(r, retard);
  EXPECT_EQ(retard.Ident, ident);
  EXPECT_EQ(Lire(*Base().XiMotifRetard(), r).Libelle, u"Train");
}

}  // namespace ServicesMotifsEtNaturesTest
