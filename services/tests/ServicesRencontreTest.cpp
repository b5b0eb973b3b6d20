// The parents' meetings' service on a small school base, the meeting
// relation services and the availabilities' service as recording doubles
// that do to the rows what those services promise, and a recording meeting
// calculator registered in the extension registry when a test asks for
// one: the creation with the pupil's class, the copy, the lengths kept in
// range, the wishes and the indispensable flag, the subjects and user
// subjects, the guardians replaced, split, joined and detached, the removal
// of the meetings of a class that left the session or of a teacher who left
// the team, the places moved with a session's start, the calculator asked
// only when one is registered, and the rollbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "link/ResultatsServices.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/meetings/I_CalculateurRencontres.h"
#include "services/meetings/ImplServiceTrv_Rencontre.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace ServicesRencontreTest {

using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using V = std::vector<std::string>;
using Voeu = TypeVoeuRencontre;

using CalendriersEssai::N;

const std::string cMatieres = "IServiceRelationRencontreMatiere.";
const std::string cResponsables = "IServiceRelationRencontreResponsable.";
const TDateTime cAujourdhui = EncodeDate(2026, 1, 14);

// A calculator that journals what it is asked, answers as told and, told to
// unplace, unplaces as a real one would.
class TCalculateurEssai : public TObjetInterfacable, public ICalculateurRencontres {
 public:
  TCalculateurEssai() : TObjetInterfacable(true) {}
  bool DoitDepositionnerPourResponsable(TBaseXiTrv&, uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) override {
    Journal.push_back("PourResponsable(" + N(ANumeroRencontre) + "," + N(ANumeroResponsable) + ")");
    return Reponse;
  }
  void DepositionnerRencontre(TBaseXiTrv& ABase, uint32_t ANumeroRencontre, bool ADefinitif) override {
    Journal.push_back("Depositionner(" + N(ANumeroRencontre) + "," + (ADefinitif ? "1" : "0") + ")");
    Changer(*ABase.XiRencontre(), ANumeroRencontre, [](TypeRencontre& R) {
      R.Etat = TypeEtatCours::APoser;
      R.Place = TXiRencontre::cPlaceAucune;
    });
  }
  bool DoitDepositionnerPourPlace(TBaseXiTrv&, uint32_t ANumeroRencontre, uint32_t APlace) override {
    Journal.push_back("PourPlace(" + N(ANumeroRencontre) + "," + N(APlace) + ")");
    return Reponse;
  }
  V Journal;
  bool Reponse = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCalculateurEssai, ICalculateurRencontres>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The doubles run the actions given by method name (TCalendriersEssai's
// Simuler and Agir); no calendar row is needed.
class Rencontres : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    for (const TDescriptionService* description : {&DescriptionServiceRelationRencontreMatiere,
                                                   &DescriptionServiceRelationRencontreResponsable,
                                                   &DescriptionServiceDisponibiliteRencontre})
      Simuler(*description);
    SimulerRelations();
    CreerService<TServiceRencontre>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceRencontre>(B.Liste());

    ClasseVide = ClasseNommee(u"");
    Base().XiClasse()->SetNumeroClasseVide(ClasseVide);
    MatiereVide = MatiereNommee(u"");
    Base().XiMatiere()->SetNumeroMatiereVide(MatiereVide);
    Classe = ClasseNommee(u"3A");
    MA = MatiereNommee(u"FRANC");
    MB = MatiereNommee(u"MATHS");
    MC = MatiereNommee(u"HIST");
    Professeur = B.CreerProfesseur(u"DURAND");
    Eleve = B.CreerEleve(u"MARTIN", 0);
    R1 = ResponsableNomme(u"MARTIN");
    R2 = ResponsableNomme(u"DUPONT");
    Session = SessionLe(cAujourdhui + 7, u"Janvier");
    for (const uint32_t numero : {ClasseVide, MatiereVide, Classe, MA, MB, MC, Professeur, Eleve, R1, R2, Session})
      ASSERT_NE(numero, 0u);
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(ICalculateurRencontres::IID);
    LibererHorloge();
    S.reset();
  }

  // The doubles' effects: what the relation services do to their rows.
  void SimulerRelations() {
    Agir(cMatieres + "Creer", [this](void* const* A) {
      ArgumentService<uint32_t>(A, 2) = LigneBrute(
          Matieres(), TypeRelationRencontreMatiere{0, ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 1), 0});
    });
    Agir(cMatieres + "Dupliquer", [this](void* const* A) {
      TypeRelationRencontreMatiere copie = Lire(Matieres(), ArgumentService<uint32_t>(A, 0));
      copie.NumeroRencontre = ArgumentService<uint32_t>(A, 1);
      LigneBrute(Matieres(), copie);
    });
    Agir(cMatieres + "ModifierMatiereUtilisateur", [this](void* const* A) {
      Changer(Matieres(), ArgumentService<uint32_t>(A, 0),
              [&](auto& R) { R.NumeroMatiereUtilisateur = ArgumentService<uint32_t>(A, 1); });
    });
    Agir(cMatieres + "ModifierMatiereUtilisateurTableau", [this](void* const* A) {
      for (const uint32_t relation : Tableau(A, 1))
        Changer(Matieres(), relation, [&](auto& R) { R.NumeroMatiereUtilisateur = ArgumentService<uint32_t>(A, 2); });
    });
    Agir(cMatieres + "Supprimer", [this](void* const* A) { Matieres().Supprimer(ArgumentService<uint32_t>(A, 0)); });
    Agir(cMatieres + "SupprimerTableau", [this](void* const* A) {
      for (const uint32_t relation : Tableau(A, 1)) Matieres().Supprimer(relation);
    });
    Agir(cResponsables + "Creer", [this](void* const* A) {
      ArgumentService<uint32_t>(A, 2) = LigneBrute(
          Responsables(),
          TypeRelationRencontreResponsable{0, ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 1)});
    });
    Agir(cResponsables + "ModifierResponsable", [this](void* const* A) {
      Changer(Responsables(), ArgumentService<uint32_t>(A, 0),
              [&](auto& R) { R.NumeroResponsable = ArgumentService<uint32_t>(A, 1); });
    });
    Agir(cResponsables + "Supprimer",
         [this](void* const* A) { Responsables().Supprimer(ArgumentService<uint32_t>(A, 0)); });
    Agir(cResponsables + "SupprimerTableau", [this](void* const* A) {
      for (const uint32_t relation : Tableau(A, 1)) Responsables().Supprimer(relation);
    });
    Agir("IServiceDisponibiliteRencontre.SupprimerTableau", [this](void* const* A) {
      for (const uint32_t disponibilite : Tableau(A, 1)) Base().XiDisponibiliteRencontre()->Supprimer(disponibilite);
    });
  }
  TXiRencontre& Xi() const { return *Base().XiRencontre(); }
  TXiRelationRencontreMatiere& Matieres() const { return *Base().XiRelationRencontreMatiere(); }
  TXiRelationRencontreResponsable& Responsables() const { return *Base().XiRelationRencontreResponsable(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat(
        {&Xi(), &Matieres(), &Responsables(), Base().XiDisponibiliteRencontre()});
  }
  TCalculateurEssai* Calculateur() {
    auto* calculateur = new TCalculateurEssai;
    const IPtr<ICalculateurRencontres> inscrit(calculateur);
    TSingletonDictionnaireExtensions::AjouterExtension(ICalculateurRencontres::IID, inscrit);
    return calculateur;
  }

  uint32_t ClasseNommee(const Chaine& ANom) const {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t MatiereNommee(const Chaine& ACode) const {
    TypeMatiere matiere{};
    matiere.Code = ACode;
    matiere.Libelle = ACode;
    return LigneBrute(*Base().XiMatiere(), matiere);
  }
  uint32_t ResponsableNomme(const Chaine& ANom) const {
    TypeResponsable responsable;
    Base().XiResponsable()->InitialiserArticle(responsable);
    responsable.Nom = ANom;
    return LigneBrute(*Base().XiResponsable(), responsable);
  }
  uint32_t SessionLe(TDateTime AJour, const Chaine& ALibelle) const {
    TypeSessionRencontre session{};
    session.Libelle = ALibelle;
    session.Jour = AJour;
    session.DebutSession = 1020;
    session.Duree = 120;
    session.DureeRencontreParDefaut = 10;
    return LigneBrute(*Base().XiSessionRencontre(), session);
  }
  // A meeting of the pupil with the teacher, of the table's defaults.
  uint32_t Rencontre(uint32_t ASession = 0, const std::function<void(TypeRencontre&)>& AChangement = {}) const {
    TypeRencontre rencontre;
    Xi().InitialiserArticle(rencontre);
    rencontre.NumeroSessionRencontre = ASession != 0 ? ASession : Session;
    rencontre.NumeroEleve = Eleve;
    rencontre.NumeroClasse = Classe;
    rencontre.NumeroProfesseur = Professeur;
    if (AChangement) AChangement(rencontre);
    return LigneBrute(Xi(), rencontre);
  }
  uint32_t Placee(uint32_t APlace, uint32_t ADuree = 10, uint32_t ASession = 0) const {
    return Rencontre(ASession, [&](TypeRencontre& R) {
      R.Place = APlace;
      R.Duree = ADuree;
      R.Etat = TypeEtatCours::Pose;
    });
  }
  uint32_t RelationMatiere(uint32_t ARencontre, uint32_t AMatiere, uint32_t AUtilisateur = 0) const {
    return LigneBrute(Matieres(), TypeRelationRencontreMatiere{0, ARencontre, AMatiere, AUtilisateur});
  }
  uint32_t RelationResponsable(uint32_t ARencontre, uint32_t AResponsable) const {
    return LigneBrute(Responsables(), TypeRelationRencontreResponsable{0, ARencontre, AResponsable});
  }
  void ResponsableLegal(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) const {
    TypeRelationEleveResponsable relation{};
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relation.ResponsableLegal = ARang;
    LigneBrute(*Base().XiRelationEleveResponsable(), relation);
  }
  // Each relation of the meeting as "subject/user subject", key order.
  std::vector<std::string> MatieresDe(uint32_t ARencontre) const {
    TCardinalDynArray relations;
    Matieres().NumerosRelationsDeRencontre(ARencontre, relations);
    std::vector<std::string> textes;
    for (const uint32_t relation : relations) {
      const TypeRelationRencontreMatiere ligne = Lire(Matieres(), relation);
      textes.push_back(N(ligne.NumeroMatiere) + "/" + N(ligne.NumeroMatiereUtilisateur));
    }
    return textes;
  }
  std::vector<uint32_t> ResponsablesDe(uint32_t ARencontre) const {
    return Numeros(Responsables().NumerosResponsablesDeRencontre(ARencontre).VersTableau());
  }

  // Each of the next ANombre calls of the doubles failing in turn: the call
  // raises and every row is as it was.
  void VerifierAnnulations(int32_t ANombre, const std::function<void()>& AAppel) {
    for (int32_t echec = 1; echec <= ANombre; ++echec) {
      const std::string avant = Etat();
      D.EchouerAuAppel(D.NombreAppels() + echec, [] { throw Exception(u"refusé"); });
      EXPECT_EQ(MessageDe(AAppel), u"refusé") << echec;
      D.EchouerAuAppel(0, {});
      EXPECT_EQ(Etat(), avant) << echec;
    }
  }

  IPtr<IServiceRencontre> S;
  uint32_t ClasseVide = 0, MatiereVide = 0, Classe = 0, MA = 0, MB = 0, MC = 0;
  uint32_t Professeur = 0, Eleve = 0, R1 = 0, R2 = 0, Session = 0;
};

TEST_F(Rencontres, CreationAvecLaClasseDeLAnneeOuLaClasseVide) {
  uint32_t sansClasse = 0;
  S->Creer(Session, Eleve, Professeur, sansClasse);
  TypeRencontre lue = Lire(Xi(), sansClasse);
  EXPECT_EQ(lue.NumeroClasse, ClasseVide);
  EXPECT_EQ(lue.Duree, 10u);
  EXPECT_EQ(lue.Place, TXiRencontre::cPlaceAucune);
  EXPECT_EQ(lue.Etat, TypeEtatCours::APoser);
  EXPECT_TRUE(D.Journal().empty());

  LigneBrute(*Base().XiRelationRessourceEleve(),
             TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, Classe, Eleve, EncodeDate(2025, 9, 1),
                                        EncodeDate(2026, 7, 3)});
  uint32_t avecClasse = 0;
  S->Creer(Session, Eleve, Professeur, avecClasse);
  EXPECT_EQ(Lire(Xi(), avecClasse).NumeroClasse, Classe);

  // An absent session: nothing made.
  uint32_t refusee = 0;
  EXPECT_THROW(S->Creer(999, Eleve, Professeur, refusee), EExceptionArticleInexistant);
  EXPECT_EQ(Xi().NbArticles(), 2u);

  // From a model: the row as given, placed or not.
  TypeRencontre modele = Lire(Xi(), avecClasse);
  modele.Place = 1030;
  modele.Etat = TypeEtatCours::Impose;
  uint32_t copie = 0;
  S->CreerSurModele(modele, copie);
  EXPECT_EQ(Lire(Xi(), copie).Place, 1030u);
  EXPECT_EQ(Lire(Xi(), copie).Etat, TypeEtatCours::Impose);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Rencontres, CopieSansPlaceAvecSesMatieresSansSesResponsables) {
  const uint32_t source = Rencontre(0, [](TypeRencontre& R) {
    R.Place = 1030;
    R.MeilleurePlace = 1040;
    R.Etat = TypeEtatCours::Impose;
    R.NonUrgence = 7;
    R.VoeuEleve = Voeu::Indispensable;
    R.CreationManuelle = true;
  });
  const uint32_t a = RelationMatiere(source, MA);
  const uint32_t b = RelationMatiere(source, MB, MC);
  RelationResponsable(source, R1);
  uint32_t copie = 0;
  S->Dupliquer(source, copie);
  const TypeRencontre lue = Lire(Xi(), copie);
  EXPECT_EQ(lue.Place, TXiRencontre::cPlaceAucune);
  EXPECT_EQ(lue.MeilleurePlace, TXiRencontre::cPlaceAucune);
  EXPECT_EQ(lue.Etat, TypeEtatCours::APoser);
  EXPECT_EQ(lue.NonUrgence, 7);
  EXPECT_EQ(lue.VoeuEleve, Voeu::Indispensable);
  EXPECT_TRUE(lue.CreationManuelle);
  EXPECT_EQ(D.Journal(), (V{cMatieres + "Dupliquer(" + N(a) + "," + N(copie) + ")",
                            cMatieres + "Dupliquer(" + N(b) + "," + N(copie) + ")"}));
  EXPECT_TRUE(ResponsablesDe(copie).empty());
  EXPECT_THROW(S->Dupliquer(999, copie), EExceptionArticleInexistant);
  VerifierAnnulations(2, [&] { S->Dupliquer(source, copie); });
}

TEST_F(Rencontres, DureeHorsDe3A30IgnoreeSansErreur) {
  const uint32_t rencontre = Rencontre();
  const struct {
    uint32_t duree, attendue;
  } cas[] = {{2, 5}, {31, 5}, {3, 3}, {30, 30}};
  for (const auto& c : cas) {
    S->ModifierDuree(rencontre, c.duree);
    EXPECT_EQ(Lire(Xi(), rencontre).Duree, c.attendue) << c.duree;
  }
  EXPECT_EQ(MessageDe([&] { S->ModifierDuree(999, 12); }), u"Article inexistant");
  EXPECT_EQ(MessageDe([&] { S->ModifierDuree(999, 31); }), u"(aucune exception)");
  const uint32_t autre = Rencontre();
  EXPECT_EQ(S->ModifierDureeTableau({rencontre, autre}, 20, OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(Lire(Xi(), autre).Duree, 20u);
}

TEST_F(Rencontres, ChampsSimplesEtClasseExistante) {
  const uint32_t rencontre = Rencontre();
  S->ModifierPlace(rencontre, 1050);
  S->ModifierMeilleurePlace(rencontre, 1060);
  S->ModifierNonUrgence(rencontre, -3);
  S->ModifierEtat(rencontre, TypeEtatCours::Impose);
  S->ModifierEstIndispensable(rencontre, false);
  S->ModifierCreationManuelle(rencontre, true);
  S->ModifierClasse(rencontre, ClasseVide);
  const TypeRencontre lue = Lire(Xi(), rencontre);
  EXPECT_EQ(lue.Place, 1050u);
  EXPECT_EQ(lue.MeilleurePlace, 1060u);
  EXPECT_EQ(lue.NonUrgence, -3);
  EXPECT_EQ(lue.Etat, TypeEtatCours::Impose);
  EXPECT_FALSE(lue.EstIndispensable);
  EXPECT_TRUE(lue.CreationManuelle);
  EXPECT_EQ(lue.NumeroClasse, ClasseVide);
  EXPECT_THROW(S->ModifierClasse(rencontre, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierClasse(rencontre, 999), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierPlace(999, 1), EExceptionArticleInexistant);
}

TEST_F(Rencontres, IndispensableSelonLesDeuxVoeux) {
  const struct {
    Voeu eleve, professeur;
    bool indispensable;
  } cas[] = {
      {Voeu::Facultatif, Voeu::Facultatif, false},    {Voeu::Souhaite, Voeu::Facultatif, true},
      {Voeu::Facultatif, Voeu::Indispensable, true},  {Voeu::PasRencontre, Voeu::Indispensable, false},
      {Voeu::Indispensable, Voeu::PasRencontre, false}, {Voeu::Souhaite, Voeu::Souhaite, true},
  };
  for (const auto& c : cas) {
    const uint32_t rencontre = Rencontre();
    S->ModifierVoeuEleve(rencontre, c.eleve);
    S->ModifierVoeuProfesseur(rencontre, c.professeur);
    const TypeRencontre lue = Lire(Xi(), rencontre);
    EXPECT_EQ(lue.VoeuEleve, c.eleve);
    EXPECT_EQ(lue.VoeuProfesseur, c.professeur);
    EXPECT_EQ(static_cast<bool>(lue.EstIndispensable), c.indispensable)
        << static_cast<int>(c.eleve) << "," << static_cast<int>(c.professeur);
  }
  // An unchanged wish still sets the flag from both wishes.
  const uint32_t incoherente = Rencontre(0, [](TypeRencontre& R) { R.EstIndispensable = false; });
  S->ModifierVoeuEleve(incoherente, Voeu::Souhaite);
  EXPECT_TRUE(Lire(Xi(), incoherente).EstIndispensable);
  EXPECT_THROW(S->ModifierVoeuEleve(999, Voeu::Souhaite), EExceptionArticleInexistant);
  EXPECT_NE(S->ModifierVoeuProfesseurTableau({999, incoherente}, Voeu::Facultatif, OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(Lire(Xi(), incoherente).VoeuProfesseur, Voeu::Facultatif);
}

TEST_F(Rencontres, PasRencontreDuProfesseurDepositionneAvecUnCalculateurSeulement) {
  const uint32_t sansCalculateur = Placee(1030);
  S->ModifierVoeuProfesseur(sansCalculateur, Voeu::PasRencontre);
  TypeRencontre lue = Lire(Xi(), sansCalculateur);
  EXPECT_FALSE(lue.EstIndispensable);
  EXPECT_EQ(lue.Etat, TypeEtatCours::Pose);
  EXPECT_EQ(lue.Place, 1030u);

  TCalculateurEssai* calculateur = Calculateur();
  const uint32_t placee = Placee(1030);
  const uint32_t nonPlacee = Rencontre();
  S->ModifierVoeuProfesseur(placee, Voeu::PasRencontre);
  S->ModifierVoeuProfesseur(nonPlacee, Voeu::PasRencontre);
  // Still indispensable: left alone.
  const uint32_t indispensable = Placee(1040);
  S->ModifierVoeuProfesseur(indispensable, Voeu::Facultatif);
  EXPECT_EQ(calculateur->Journal, (V{"Depositionner(" + N(placee) + ",1)"}));
  lue = Lire(Xi(), placee);
  EXPECT_FALSE(lue.EstIndispensable);
  EXPECT_EQ(lue.Etat, TypeEtatCours::APoser);
  EXPECT_FALSE(Lire(Xi(), nonPlacee).EstIndispensable);
}

TEST_F(Rencontres, MatiereRemplaceLesRelations) {
  const uint32_t rencontre = Rencontre();
  const uint32_t a = RelationMatiere(rencontre, MA);
  const uint32_t b = RelationMatiere(rencontre, MB);
  S->ModifierMatiere(rencontre, MC);
  EXPECT_EQ(D.Journal(), (V{cMatieres + "SupprimerTableau([" + N(a) + "," + N(b) + "],0)",
                            cMatieres + "Creer(" + N(rencontre) + "," + N(MC) + ")"}));
  EXPECT_EQ(MatieresDe(rencontre), (V{N(MC) + "/0"}));
  S->ModifierMatiere(rencontre, 0);
  EXPECT_TRUE(MatieresDe(rencontre).empty());
  EXPECT_EQ(D.NombreAppels(), 3);
  EXPECT_THROW(S->ModifierMatiere(rencontre, 999), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierMatiere(999, MA), EExceptionArticleInexistant);
  RelationMatiere(rencontre, MA);
  VerifierAnnulations(2, [&] { S->ModifierMatiere(rencontre, MB); });
}

TEST_F(Rencontres, MatiereUtilisateurVideCommeZero) {
  for (const uint32_t efface : {0u, MatiereVide}) {
    const uint32_t rencontre = Rencontre();
    const uint32_t a = RelationMatiere(rencontre, MA, MB);
    const uint32_t vide = RelationMatiere(rencontre, 0, MC);
    const size_t avant = D.Journal().size();
    S->ModifierMatiereUtilisateur(rencontre, efface);
    // The relation of subject 0 left empty goes.
    EXPECT_EQ(V(D.Journal().begin() + avant, D.Journal().end()),
              (V{cMatieres + "ModifierMatiereUtilisateurTableau([" + N(vide) + "," + N(a) + "],0,0)",
                 cMatieres + "SupprimerTableau([" + N(vide) + "],0)"}))
        << efface;
    EXPECT_EQ(MatieresDe(rencontre), (V{N(MA) + "/0"}));
  }
  // A user subject on a meeting without relation: one of subject 0 first.
  const uint32_t nue = Rencontre();
  S->ModifierMatiereUtilisateur(nue, MB);
  EXPECT_EQ(MatieresDe(nue), (V{"0/" + N(MB)}));
  EXPECT_THROW(S->ModifierMatiereUtilisateur(999, MB), EExceptionArticleInexistant);
}

TEST_F(Rencontres, MatieresUtilisateur) {
  // Only the empty subject, or exactly the meeting's subjects: cleared.
  for (const std::vector<uint32_t>& effacement : {std::vector<uint32_t>{MatiereVide}, std::vector<uint32_t>{MB, MA}}) {
    const uint32_t rencontre = Rencontre();
    RelationMatiere(rencontre, MA, MC);
    RelationMatiere(rencontre, MB, MC);
    S->ModifierMatieresUtilisateur(rencontre, effacement, {});
    EXPECT_EQ(MatieresDe(rencontre), (V{N(MA) + "/0", N(MB) + "/0"}));
  }
  // Three user subjects on a meeting of one relation: two relations of
  // subject 0 first, then one user subject each, ascending.
  const uint32_t une = Rencontre();
  const uint32_t relation = RelationMatiere(une, MA);
  const size_t avant = D.Journal().size();
  S->ModifierMatieresUtilisateur(une, {MC, MB, MatiereVide, MA, MB}, {});
  V attendu{cMatieres + "Creer(" + N(une) + ",0)", cMatieres + "Creer(" + N(une) + ",0)"};
  TCardinalDynArray relations;
  Matieres().NumerosRelationsDeRencontre(une, relations);
  ASSERT_EQ(relations.Length(), 3);
  const uint32_t attendues[] = {MA, MB, MC};
  for (int32_t i = 0; i < 3; ++i)
    attendu.push_back(cMatieres + "ModifierMatiereUtilisateur(" + N(relations[i]) + "," + N(attendues[i]) + ")");
  EXPECT_EQ(V(D.Journal().begin() + avant, D.Journal().end()), attendu);
  // The new relations of subject 0 come first in the key's order.
  EXPECT_EQ(MatieresDe(une), (V{"0/" + N(MA), "0/" + N(MB), N(MA) + "/" + N(MC)}));
  EXPECT_EQ(Lire(Matieres(), relation).NumeroMatiereUtilisateur, MC);

  // Fewer user subjects: a relation of subject 0 goes, those beyond show
  // none; the kept user subjects come back.
  const uint32_t trois = Rencontre();
  RelationMatiere(trois, MA, MB);
  RelationMatiere(trois, MB);
  RelationMatiere(trois, 0, MC);
  S->ModifierMatieresUtilisateur(trois, {}, {MB, 999});
  EXPECT_EQ(MatieresDe(trois), (V{N(MA) + "/" + N(MB), N(MB) + "/" + N(MatiereVide)}));
  EXPECT_THROW(S->ModifierMatieresUtilisateur(999, {MA}, {}), EExceptionArticleInexistant);
  VerifierAnnulations(3, [&] { S->ModifierMatieresUtilisateur(une, {MA, MB}, {}); });
}

TEST_F(Rencontres, ResponsableRemplaceDansLesSessionsAVenir) {
  FixerHorloge(cAujourdhui + 10.0 / 24);
  const uint32_t hier = Rencontre(SessionLe(cAujourdhui - 1, u"Hier"));
  const uint32_t ceJour = Rencontre(SessionLe(cAujourdhui + 20.0 / 24, u"Ce jour"));
  const uint32_t demain = Rencontre(SessionLe(cAujourdhui + 1, u"Demain"));
  const uint32_t sansLui = Rencontre(SessionLe(cAujourdhui + 2, u"Après-demain"));
  for (const uint32_t rencontre : {hier, ceJour, demain}) RelationResponsable(rencontre, R1);
  RelationResponsable(sansLui, R2);
  TCalculateurEssai* calculateur = Calculateur();
  calculateur->Reponse = true;
  S->RemplacerResponsableAVenirDEleve(Eleve, R1, R2);
  EXPECT_EQ(ResponsablesDe(hier), (std::vector<uint32_t>{R1}));
  EXPECT_EQ(ResponsablesDe(ceJour), (std::vector<uint32_t>{R1}));
  EXPECT_EQ(ResponsablesDe(demain), (std::vector<uint32_t>{R2}));
  EXPECT_EQ(D.Journal(),
            (V{cResponsables + "ModifierResponsable(" + N(Responsables().NumeroRelation(demain, R2)) + "," + N(R2) + ")"}));
  EXPECT_EQ(calculateur->Journal,
            (V{"PourResponsable(" + N(demain) + "," + N(R2) + ")", "Depositionner(" + N(demain) + ",1)"}));
  EXPECT_THROW(S->RemplacerResponsableAVenirDEleve(Eleve, 0, R2), EExceptionArticleInexistant);
  EXPECT_THROW(S->RemplacerResponsableAVenirDEleve(0, R1, R2), EExceptionArticleInexistant);
  RelationResponsable(sansLui, R1);
  VerifierAnnulations(1, [&] { S->RemplacerResponsableAVenirDEleve(Eleve, R1, R2); });
}

TEST_F(Rencontres, SuppressionDesRelationsPuisDeLaRencontre) {
  const uint32_t rencontre = Rencontre();
  const uint32_t r1 = RelationResponsable(rencontre, R1);
  const uint32_t m = RelationMatiere(rencontre, MA);
  VerifierAnnulations(2, [&] { S->Supprimer(rencontre); });
  const size_t avant = D.Journal().size();
  S->Supprimer(rencontre);
  EXPECT_EQ(V(D.Journal().begin() + avant, D.Journal().end()), (V{cResponsables + "SupprimerTableau([" + N(r1) + "],0)",
                            cMatieres + "SupprimerTableau([" + N(m) + "],0)"}));
  EXPECT_FALSE(Xi().ArticleExiste(rencontre));
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(rencontre), EExceptionArticleInexistant);
}

TEST_F(Rencontres, SupprimerOuDetacherResponsable) {
  // One guardian: the meeting goes, whoever is named.
  const uint32_t seule = Rencontre();
  RelationResponsable(seule, R1);
  S->SupprimerOuDetacherResponsable(seule, R2);
  EXPECT_FALSE(Xi().ArticleExiste(seule));
  // Two: the named one leaves; an absent guardian is refused.
  const uint32_t commune = Rencontre();
  RelationResponsable(commune, R1);
  const uint32_t deuxieme = RelationResponsable(commune, R2);
  EXPECT_THROW(S->SupprimerOuDetacherResponsable(commune, 999), EExceptionArticleInexistant);
  const size_t avant = D.Journal().size();
  S->SupprimerOuDetacherResponsable(commune, R2);
  EXPECT_EQ(V(D.Journal().begin() + avant, D.Journal().end()), (V{cResponsables + "Supprimer(" + N(deuxieme) + ")"}));
  EXPECT_EQ(ResponsablesDe(commune), (std::vector<uint32_t>{R1}));
  S->SupprimerOuDetacherResponsable(commune, 0);
  EXPECT_FALSE(Xi().ArticleExiste(commune));
}

TEST_F(Rencontres, SeparerPuisReunirLesResponsables) {
  ResponsableLegal(Eleve, R1, 1);
  ResponsableLegal(Eleve, R2, 2);
  const uint32_t seule = Rencontre();
  RelationResponsable(seule, R1);
  // No joint meeting: nothing.
  S->SeparerResponsablesDElevePourSession(Eleve, Session);
  EXPECT_TRUE(D.Journal().empty());

  const uint32_t commune = Rencontre();
  RelationResponsable(commune, R1);
  RelationResponsable(commune, R2);
  RelationMatiere(commune, MA);
  S->SeparerResponsablesDElevePourSession(Eleve, Session);
  // Each of the first guardian's meetings has a copy for the second.
  EXPECT_EQ(ResponsablesDe(commune), (std::vector<uint32_t>{R1}));
  EXPECT_EQ(ResponsablesDe(seule), (std::vector<uint32_t>{R1}));
  const TypeListeCardinal duSecond = Responsables().NumerosRencontresDeResponsablePourEleve(R2, Eleve, Session);
  ASSERT_EQ(duSecond.Count(), 2);
  for (int32_t i = 0; i < duSecond.Count(); ++i)
    EXPECT_EQ(ResponsablesDe(duSecond.Element(i)), (std::vector<uint32_t>{R2}));
  EXPECT_EQ(Xi().NbArticles(), 4u);

  TCalculateurEssai* calculateur = Calculateur();
  S->ReunirResponsablesDElevePourSession(Eleve, Session);
  // The second's own meetings go; the first's receive him.
  EXPECT_EQ(Xi().NbArticles(), 2u);
  EXPECT_EQ(ResponsablesDe(commune), (std::vector<uint32_t>{R1, R2}));
  EXPECT_EQ(ResponsablesDe(seule), (std::vector<uint32_t>{R1, R2}));
  EXPECT_EQ(calculateur->Journal, (V{"PourResponsable(" + N(seule) + "," + N(R2) + ")",
                                     "PourResponsable(" + N(commune) + "," + N(R2) + ")"}));
  EXPECT_THROW(S->ReunirResponsablesDElevePourSession(Eleve, 999), EExceptionArticleInexistant);
  EXPECT_THROW(S->SeparerResponsablesDElevePourSession(0, Session), EExceptionArticleInexistant);
}

TEST_F(Rencontres, ClasseSortieDeLaSessionPerdSesRencontres) {
  ResponsableLegal(Eleve, R1, 1);
  ResponsableLegal(Eleve, R2, 2);
  LigneBrute(*Base().XiRelationRessourceEleve(),
             TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, Classe, Eleve, EncodeDate(2025, 9, 1),
                                        EncodeDate(2026, 7, 3)});
  // The second guardian also meets teachers for a brother.
  const uint32_t frere = B.CreerEleve(u"FRERE", 0);
  ResponsableLegal(frere, R2, 1);
  Rencontre(0, [&](TypeRencontre& R) { R.NumeroEleve = frere; });
  const auto disponibilite = [&](uint32_t AResponsable) {
    TypeDisponibiliteRencontre ligne{};
    ligne.NumeroSessionRencontre = Session;
    ligne.GenreElement = GR_Responsable;
    ligne.NumeroElement = AResponsable;
    return LigneBrute(*Base().XiDisponibiliteRencontre(), ligne);
  };
  const uint32_t d1 = disponibilite(R1);
  const uint32_t d2 = disponibilite(R2);
  const uint32_t a = Rencontre();
  const uint32_t b = Rencontre();
  const uint32_t autreSession = Rencontre(SessionLe(cAujourdhui + 30, u"Mars"));
  S->ActualiserDeClassePourSession(Classe, Session);
  EXPECT_EQ(D.Journal().front(), "IServiceDisponibiliteRencontre.SupprimerTableau([" + N(d1) + "],0)");
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_FALSE(Xi().ArticleExiste(b));
  EXPECT_TRUE(Xi().ArticleExiste(autreSession));
  EXPECT_TRUE(Base().XiDisponibiliteRencontre()->ArticleExiste(d2));
  EXPECT_THROW(S->ActualiserDeClassePourSession(Classe, 999), EExceptionArticleInexistant);
  EXPECT_THROW(S->ActualiserDeClassePourSession(0, Session), EExceptionArticleInexistant);
}

TEST_F(Rencontres, SessionActualiseeSansLesProfesseursHorsEquipe) {
  // The pupil has no course: no teacher is in his team.
  const uint32_t horsEquipe = Rencontre();
  const uint32_t manuelle = Rencontre(0, [](TypeRencontre& R) { R.CreationManuelle = true; });
  const uint32_t autreSession = Rencontre(SessionLe(cAujourdhui + 30, u"Mars"));
  S->ActualiserDeSession(Session);
  EXPECT_FALSE(Xi().ArticleExiste(horsEquipe));
  EXPECT_TRUE(Xi().ArticleExiste(manuelle));
  EXPECT_TRUE(Xi().ArticleExiste(autreSession));
  EXPECT_THROW(S->ActualiserDeSession(999), EExceptionArticleInexistant);
  // Absent pupils, classes or sessions are refused before the generation.
  EXPECT_THROW(S->MAJDElevePourSession(0, Session, 3), EExceptionArticleInexistant);
  EXPECT_THROW(S->MAJDElevePourSession(999, Session, 3), EExceptionArticleInexistant);
  const uint32_t refusee = Rencontre();
  RelationResponsable(refusee, R1);
  VerifierAnnulations(1, [&] { S->ActualiserDeSession(Session); });
}

TEST_F(Rencontres, PlacesRecaleesSurLeNouveauDebut) {
  const uint32_t premiere = Placee(1020);
  const uint32_t tot = Placee(10);
  const uint32_t sansPlace = Rencontre(0, [](TypeRencontre& R) { R.Etat = TypeEtatCours::Pose; });
  const uint32_t aPoser = Rencontre(0, [](TypeRencontre& R) { R.Place = 1030; });
  const auto places = [&] {
    std::vector<uint32_t> valeurs;
    for (const uint32_t r : {premiere, tot, sansPlace, aPoser}) valeurs.push_back(Lire(Xi(), r).Place);
    return valeurs;
  };
  S->RecalerPlaceApresModifDebutSession(Session, 1020);
  EXPECT_EQ(places(), (std::vector<uint32_t>{1020, 10, 1440, 1030}));
  S->RecalerPlaceApresModifDebutSession(Session, 1050);
  EXPECT_EQ(places(), (std::vector<uint32_t>{1050, 40, 1440, 1030}));
  // Earlier than the meeting's distance from midnight: the distance left
  // over, the meeting still placed; the service moves no state of its own.
  Changer(*Base().XiSessionRencontre(), Session, [](TypeSessionRencontre& A) { A.DebutSession = 1050; });
  S->RecalerPlaceApresModifDebutSession(Session, 1000);
  EXPECT_EQ(places(), (std::vector<uint32_t>{1000, 10, 1440, 1030}));
  EXPECT_EQ(Lire(Xi(), tot).Etat, TypeEtatCours::Pose);
  EXPECT_EQ(Lire(Xi(), premiere).Etat, TypeEtatCours::Pose);
  EXPECT_EQ(Lire(Xi(), aPoser).Etat, TypeEtatCours::APoser);

  // With a calculator: asked for each moved meeting; one that now runs into
  // the next hour is unplaced even when the calculator says no.
  TCalculateurEssai* calculateur = Calculateur();
  const uint32_t aCheval = Placee(1060, 15);
  Changer(*Base().XiSessionRencontre(), Session, [](TypeSessionRencontre& A) { A.DebutSession = 1000; });
  S->RecalerPlaceApresModifDebutSession(Session, 1010);
  EXPECT_EQ(Lire(Xi(), premiere).Place, 1010u);
  EXPECT_EQ(calculateur->Journal, (V{"PourPlace(" + N(premiere) + ",1010)", "PourPlace(" + N(tot) + ",20)",
                                     "PourPlace(" + N(aCheval) + ",1070)", "Depositionner(" + N(aCheval) + ",1)"}));
  EXPECT_THROW(S->RecalerPlaceApresModifDebutSession(999, 0), EExceptionArticleInexistant);
}

// A start that would take a placed meeting past midnight, or across it, is
// refused before anything moves: the meeting keeps its place on its day
// and its state, with or without a calculator.
TEST_F(Rencontres, PlacesRecaleesHorsDeLaJourneeRefusees) {
  const uint32_t tard = Placee(1430);
  const uint32_t avant = Placee(1400);
  Changer(*Base().XiSessionRencontre(), Session, [](TypeSessionRencontre& A) { A.DebutSession = 1000; });
  const std::string etat = Etat();
  EXPECT_THROW(S->RecalerPlaceApresModifDebutSession(Session, 1039), EArgumentInvalide);
  EXPECT_EQ(Etat(), etat);
  // A small move that leaves the last meeting across midnight.
  EXPECT_THROW(S->RecalerPlaceApresModifDebutSession(Session, 1001), EArgumentInvalide);
  EXPECT_EQ(Etat(), etat);
  TCalculateurEssai* calculateur = Calculateur();
  EXPECT_THROW(S->RecalerPlaceApresModifDebutSession(Session, 1039), EArgumentInvalide);
  EXPECT_EQ(Etat(), etat);
  EXPECT_TRUE(calculateur->Journal.empty());
  // Up to the end of the day the meetings move.
  Changer(Xi(), tard, [](TypeRencontre& R) { R.Place = 1420; });
  S->RecalerPlaceApresModifDebutSession(Session, 1010);
  EXPECT_EQ(Lire(Xi(), tard).Place, 1430u);
  EXPECT_EQ(Lire(Xi(), avant).Place, 1410u);
  EXPECT_EQ(Lire(Xi(), tard).Etat, TypeEtatCours::Pose);
}

TEST_F(Rencontres, DepositionnementParLeCalculateurSeulement) {
  const uint32_t dedans = Placee(1030);
  const uint32_t avant = Placee(1000);
  const uint32_t apres = Placee(1135, 10);
  const uint32_t aPoser = Rencontre();
  const std::string etat = Etat();
  S->DepositionnerSession(Session);
  S->DepositionnerHorsSession(Session);
  EXPECT_EQ(Etat(), etat);

  TCalculateurEssai* calculateur = Calculateur();
  S->DepositionnerHorsSession(Session);
  std::vector<std::string> journal = calculateur->Journal;
  std::sort(journal.begin(), journal.end());
  V attendu{"Depositionner(" + N(avant) + ",1)", "Depositionner(" + N(apres) + ",1)"};
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(journal, attendu);
  EXPECT_EQ(Lire(Xi(), dedans).Etat, TypeEtatCours::Pose);
  calculateur->Journal.clear();
  S->DepositionnerSession(Session);
  EXPECT_EQ(calculateur->Journal.size(), 4u);
  EXPECT_NE(std::find(calculateur->Journal.begin(), calculateur->Journal.end(), "Depositionner(" + N(aPoser) + ",1)"),
            calculateur->Journal.end());
  EXPECT_THROW(S->DepositionnerSession(999), EExceptionArticleInexistant);
}

}  // namespace ServicesRencontreTest
