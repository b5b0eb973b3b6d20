// The staff and teacher profile services on a small school base whose staff,
// teachers and right precisions services are recording doubles (moving the
// holders and deleting the precisions as the real ones would): the 36 right
// setters with their links, each in one mode only; the defaults of entry
// allowed and of a new profile; the built-in profiles' protections; the
// deletions' calls in their order, and their rollback.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AutorisationPersonnel.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/people/ImplServiceTrv_AutorisationPersonnel.h"
#include "services/people/ImplServiceTrv_AutorisationProfesseur.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"

namespace ServicesAutorisationsTest {

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

const Chaine cArticleParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

// A rubric as its 37 rights, "0" or "1" each, in their stored order.
std::string Droits(const TypeRubriqueAutorisation& ARubrique) {
  uint8_t octets[sizeof(TypeRubriqueAutorisation)];
  std::memcpy(octets, &ARubrique, sizeof octets);
  std::string texte;
  for (const uint8_t octet : octets) texte += octet != 0 ? '1' : '0';
  return texte;
}

TypeRubriqueAutorisation Rubrique(const std::string& ADroits) {
  uint8_t octets[sizeof(TypeRubriqueAutorisation)];
  for (size_t i = 0; i < sizeof octets; ++i) octets[i] = ADroits.at(i) == '1' ? 1 : 0;
  TypeRubriqueAutorisation rubrique;
  std::memcpy(&rubrique, octets, sizeof octets);
  return rubrique;
}

// The rights at these positions granted, the others not.
std::string Accordes(std::initializer_list<int> APositions) {
  std::string texte(37, '0');
  for (const int p : APositions) texte[static_cast<size_t>(p)] = '1';
  return texte;
}
const std::string cAucun(37, '0');
const std::string cTous(37, '1');

class Autorisations : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    for (const TDescriptionService* description :
         {&DescriptionServicePersonnel, &DescriptionServiceProfesseur, &DescriptionServicePrecisionDroit})
      D.Simuler(*description, [this, description](int32_t ASlot, void* const* AArguments) {
        const std::string nom =
            VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(Chaine(description->Methodes[ASlot].Nom));
        const auto action = FActions.find(nom);
        if (action != FActions.end()) action->second(AArguments);
      });
    // The doubles do what the real services promise.
    FActions["IServicePersonnel.ModifierAutorisation"] = [this](void* const* A) {
      Changer(*Base().XiPersonnel(), ArgumentService<uint32_t>(A, 0),
              [&](TypePersonnel& P) { P.NumeroAutorisation = ArgumentService<uint32_t>(A, 1); });
    };
    FActions["IServiceProfesseur.ModifierAutorisation"] = [this](void* const* A) {
      TypeProfesseur professeur = Lire(*Base().XiProfesseur(), ArgumentService<uint32_t>(A, 0));
      professeur.NumeroAutorisation = ArgumentService<uint32_t>(A, 1);
      Base().XiProfesseur()->Modifier(ArgumentService<uint32_t>(A, 0), professeur);
    };
    FActions["IServicePrecisionDroit.SupprimerTableau"] = [this](void* const* A) {
      for (const uint32_t p : OuvertService<uint32_t>(A, 1)) ASSERT_TRUE(Base().XiPrecisionDroit()->Supprimer(p));
    };
    CreerService<TServiceAutorisationPersonnel>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceAutorisationProfesseur>(B.Liste(), &B.Base(), B.NetBase());
    Personnel = ServicesInvocables::Service<IServiceAutorisationPersonnel>(B.Liste());
    Professeur = ServicesInvocables::Service<IServiceAutorisationProfesseur>(B.Liste());

    // "Profil 1", built in and protected, as the base's initial rows make it.
    TypeAutorisationPersonnel profil1;
    XiPe().InitialiserArticle(profil1);
    profil1.OrigineCreation = OCAPe_Pre_Profil1;
    profil1.Libelle = u"Profil 1";
    Profil1 = XiPe().Creer(profil1);
    ASSERT_NE(Profil1, 0u);
    XiPe().ProtegerAutorisation(Profil1);
  }
  void TearDown() override {
    Personnel.reset();
    Professeur.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiAutorisationPersonnel& XiPe() const { return *Base().XiAutorisationPersonnel(); }
  TXiAutorisationProfesseur& XiPr() const { return *Base().XiAutorisationProfesseur(); }

  uint32_t ProfilPersonnel(const Chaine& ALibelle) {
    return CreerLigne<TypeAutorisationPersonnel>(XiPe(), [&](TypeAutorisationPersonnel& A) { A.Libelle = ALibelle; });
  }
  uint32_t ProfilProfesseur(const Chaine& ALibelle, TypeOrigineCreationAutorisationProfesseur AOrigine) {
    return CreerLigne<TypeAutorisationProfesseur>(XiPr(), [&](TypeAutorisationProfesseur& A) {
      A.Libelle = ALibelle;
      A.OrigineCreation = AOrigine;
    });
  }
  uint32_t Membre(const Chaine& ANom, uint32_t AProfil) {
    return CreerLigne<TypePersonnel>(*Base().XiPersonnel(), [&](TypePersonnel& P) {
      P.Nom = ANom;
      P.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".perso");
      P.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
      P.NumeroAutorisation = AProfil;
    });
  }
  // The fixture makes the first teacher with the rows a teacher needs; the
  // next ones share them but for their logins. Each holds AProfil.
  uint32_t Enseignant(const Chaine& ANom, uint32_t AProfil) {
    TXiProfesseur& professeurs = *Base().XiProfesseur();
    if (FPremierProfesseur == 0) {
      FPremierProfesseur = B.CreerProfesseur(ANom);
      // Its own profile, without label, goes.
      const uint32_t propre = Lire(professeurs, FPremierProfesseur).NumeroAutorisation;
      Changer(professeurs, FPremierProfesseur, [&](TypeProfesseur& P) { P.NumeroAutorisation = AProfil; });
      EXPECT_TRUE(XiPr().Supprimer(propre));
      return FPremierProfesseur;
    }
    TypeProfesseur professeur = Lire(professeurs, FPremierProfesseur);
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = B.CreerAuthentifiant(ANom + u".prof");
    professeur.NumeroAuthentifiantENT = B.CreerAuthentifiant(ANom + u".ent");
    professeur.NumeroAuthentifiantTessarin = B.CreerAuthentifiant(ANom + u".carnet");
    professeur.NumeroAutorisation = AProfil;
    return professeurs.Creer(professeur);
  }
  // A precision of the profile on a room of its own.
  uint32_t Precision(uint32_t AProfil) {
    if (FSite == 0) FSite = CreerLigne<TypeSite>(*Base().XiSite(), [](TypeSite& S) { S.Nom = u"Site principal"; });
    const uint32_t salle = CreerLigne<TypeSalle>(*Base().XiSalle(), [&](TypeSalle& S) {
      S.Nom = u"Salle " + IntToStr(static_cast<int32_t>(++FSalles));
      S.NumeroSite = FSite;
    });
    return CreerLigne<TypePrecisionDroit>(*Base().XiPrecisionDroit(), [&](TypePrecisionDroit& P) {
      P.Pour = {GPDP_ProfilProfesseur, AProfil};
      P.Sur = {GPDS_Salle, salle};
    });
  }

  // Both rubrics of a staff profile set, then read.
  void Poser(uint32_t AProfil, const std::string& AViramel, const std::string& ANet) {
    Changer(XiPe(), AProfil, [&](TypeAutorisationPersonnel& A) {
      A.Autorisations[MCP_Viramel] = Rubrique(AViramel);
      A.Autorisations[MCP_Net] = Rubrique(ANet);
    });
  }
  std::string Droits(uint32_t AProfil, TypeModeConnectionPersonnel AMode) const {
    return ServicesAutorisationsTest::Droits(Lire(XiPe(), AProfil).Autorisations[AMode]);
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat(
        {&XiPe(), &XiPr(), Base().XiPersonnel(), Base().XiProfesseur(), Base().XiPrecisionDroit()});
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  std::map<std::string, TAction> FActions;
  IPtr<IServiceAutorisationPersonnel> Personnel;
  IPtr<IServiceAutorisationProfesseur> Professeur;
  uint32_t Profil1 = 0;
  int32_t FSalles = 0;
  uint32_t FPremierProfesseur = 0;
  uint32_t FSite = 0;
};

// ---- The right setters

using TSetter = void (IServiceAutorisationPersonnel::*)(uint32_t, TypeModeConnectionPersonnel, bool);

struct TCasDroit {
  const char* Nom;
  TSetter Setter;
  int Position;               // the right it sets
  std::set<int> AussiSiVrai;  // the rights also granted when it is granted
  std::set<int> AussiSiFaux;  // the rights also taken away when it is taken away
};

#define MK_SETTER(NOM) #NOM, &IServiceAutorisationPersonnel::NOM
const std::set<int> cPiliers = {23, 24, 25, 26, 27, 28, 29, 30};

// In slot order.
const TCasDroit kDroits[] = {
    {MK_SETTER(ModifierAutAbsence_AutoriserSaisieAbsence), 1, {}, {2, 3, 4}},
    {MK_SETTER(ModifierAutAbsence_ConsulterAbsence), 5, {}, {}},
    {MK_SETTER(ModifierAutAbsence_ConsulterDispense), 11, {}, {}},
    {MK_SETTER(ModifierAutAbsence_AutoriserSaisie_Dispense), 12, {}, {}},
    {MK_SETTER(ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer), 13, {}, {}},
    {MK_SETTER(ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension), 14, {}, {}},
    {MK_SETTER(ModifierAutAbsence_AutoriserSaisie_FeuilleAppel), 7, {}, {8}},
    {MK_SETTER(ModifierAutAbsence_AutoriserSaisie_Suivi), 6, {}, {}},
    {MK_SETTER(ModifierAutAbsence_SaisieSimplifiee), 8, {}, {}},
    {MK_SETTER(ModifierAutAbsence_ModifierMotifs), 2, {}, {}},
    {MK_SETTER(ModifierAutAbsence_ModifierAbsencesRepas), 3, {}, {}},
    {MK_SETTER(ModifierAutAbsence_ModifierAbsencesInternat), 4, {}, {}},
    {MK_SETTER(ModifierAutAbsence_AutoriserEnvoiCourrier), 9, {}, {}},
    {MK_SETTER(ModifierAutAbsence_AutoriserEnvoiSMS), 10, {}, {}},
    {MK_SETTER(ModifierAutCompetence_AccesCompetences), 22, cPiliers, {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}},
    {MK_SETTER(ModifierAutCompetence_AccesPilier1), 23, {22}, {}},
    {MK_SETTER(ModifierAutCompetence_AccesPilier2), 24, {22}, {}},
    {MK_SETTER(ModifierAutCompetence_AccesPilier3), 25, {22}, {}},
    {MK_SETTER(ModifierAutCompetence_AccesPilier4), 26, {22}, {}},
    {MK_SETTER(ModifierAutCompetence_AccesPilier5), 27, {22}, {}},
    {MK_SETTER(ModifierAutCompetence_AccesPilier6), 28, {22}, {}},
    {MK_SETTER(ModifierAutCompetence_AccesPilier7), 29, {22}, {}},
    {MK_SETTER(ModifierAutCompetence_AccesPilierPerso), 30, {22}, {}},
    {MK_SETTER(ModifierAutCompetence_SaisirEvaluations), 31, {}, {}},
    {MK_SETTER(ModifierAutCompetence_ValiderItems), 32, {}, {}},
    {MK_SETTER(ModifierAutCompetence_ValiderCompetences), 33, {}, {}},
    {MK_SETTER(ModifierAutPunition_ConsulterRetenuesEtTIG), 15, {}, {}},
    {MK_SETTER(ModifierAutVieEtablissement_ConsulterActualites), 16, {}, {17}},
    {MK_SETTER(ModifierAutVieEtablissement_SaisirActualites), 17, {16}, {}},
    {MK_SETTER(ModifierAutVieEtablissement_ConsulterMenus), 21, {}, {}},
    {MK_SETTER(ModifierAutVieEtablissement_ConsulterAgenda), 18, {}, {19}},
    {MK_SETTER(ModifierAutVieEtablissement_ModifierAgendas), 20, {18}, {}},
    {MK_SETTER(ModifierAutVieEtablissement_UniquementMesEvenements), 19, {}, {}},
    {MK_SETTER(ModifierAutInfos_ModifierFichePersonnel), 34, {}, {}},
    {MK_SETTER(ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement), 35, {}, {}},
    {MK_SETTER(ModifierAutInfos_EstAutoriseATelechargerClient), 36, {}, {}},
};
#undef MK_SETTER

// Each setter, in each mode, on the built-in profile (whose modifiability
// the setters do not check): granted on an empty rubric it grants its right
// and its linked ones only; taken away from a full rubric it takes away its
// right and its linked ones only; the other mode's rubric never moves.
TEST_F(Autorisations, ChaqueDroitDansSonModeAvecSesLiens) {
  ASSERT_EQ(std::size(kDroits), 36u);
  for (size_t k = 0; k < std::size(kDroits); ++k) {
    const TCasDroit& c = kDroits[k];
    // The table follows the interface's slots: every setter is covered.
    EXPECT_EQ(VersUtf8(Chaine(DescriptionServiceAutorisationPersonnel.Methodes[5 + k].Nom)), c.Nom);
    for (const TypeModeConnectionPersonnel mode : {MCP_Viramel, MCP_Net}) {
      const TypeModeConnectionPersonnel autre = mode == MCP_Viramel ? MCP_Net : MCP_Viramel;
      const std::string temoin = Accordes({0, 5, 17, 30, 36});

      std::string attendu = cAucun;
      attendu[static_cast<size_t>(c.Position)] = '1';
      for (const int p : c.AussiSiVrai) attendu[static_cast<size_t>(p)] = '1';
      Poser(Profil1, mode == MCP_Viramel ? cAucun : temoin, mode == MCP_Net ? cAucun : temoin);
      (Personnel.get()->*c.Setter)(Profil1, mode, true);
      EXPECT_EQ(Droits(Profil1, mode), attendu) << c.Nom << " vrai, mode " << mode;
      EXPECT_EQ(Droits(Profil1, autre), temoin) << c.Nom << " vrai, mode " << mode;

      attendu = cTous;
      attendu[static_cast<size_t>(c.Position)] = '0';
      for (const int p : c.AussiSiFaux) attendu[static_cast<size_t>(p)] = '0';
      Poser(Profil1, mode == MCP_Viramel ? cTous : temoin, mode == MCP_Net ? cTous : temoin);
      (Personnel.get()->*c.Setter)(Profil1, mode, false);
      EXPECT_EQ(Droits(Profil1, mode), attendu) << c.Nom << " faux, mode " << mode;
      EXPECT_EQ(Droits(Profil1, autre), temoin) << c.Nom << " faux, mode " << mode;
    }
  }
}

TEST_F(Autorisations, UnPilierGardeLesAutresEtUnModeHorsEnumerationEstRefuse) {
  const uint32_t profil = ProfilPersonnel(u"Vie scolaire");
  Poser(profil, Accordes({24, 27}), cAucun);
  Personnel->ModifierAutCompetence_AccesPilier3(profil, MCP_Viramel, true);
  EXPECT_EQ(Droits(profil, MCP_Viramel), Accordes({22, 24, 25, 27}));
  // Off, a pillar leaves the access open.
  Personnel->ModifierAutCompetence_AccesPilier3(profil, MCP_Viramel, false);
  EXPECT_EQ(Droits(profil, MCP_Viramel), Accordes({22, 24, 27}));

  const std::string avant = Etat();
  EXPECT_THROW(
      Personnel->ModifierAutInfos_ModifierFichePersonnel(profil, static_cast<TypeModeConnectionPersonnel>(2), true),
      ERangeError);
  EXPECT_THROW(Personnel->ModifierSaisieAutorisee(profil, static_cast<TypeModeConnectionPersonnel>(7), true),
               ERangeError);
  EXPECT_THROW(Personnel->ModifierAutAbsence_ConsulterAbsence(profil + 40, MCP_Net, true), EExceptionArticleInexistant);
  EXPECT_THROW(Personnel->ModifierSaisieAutorisee(profil + 40, MCP_Net, true), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// ---- Entry allowed and the new profile

TEST_F(Autorisations, SaisieAutoriseeDonneLesDefautsDuModeOuVideLaRubrique) {
  const uint32_t profil = ProfilPersonnel(u"Intendance");
  Poser(profil, cTous, cTous);

  // Off on the web: the whole web rubric cleared, the desktop one kept.
  Personnel->ModifierSaisieAutorisee(profil, MCP_Net, false);
  EXPECT_EQ(Droits(profil, MCP_Net), cAucun);
  EXPECT_EQ(Droits(profil, MCP_Viramel), cTous);
  // Back on: exactly entry, roll call and news (punishments and personal
  // rights stay as the clearing left them).
  Personnel->ModifierSaisieAutorisee(profil, MCP_Net, true);
  EXPECT_EQ(Droits(profil, MCP_Net), Accordes({0, 7, 16}));
  EXPECT_EQ(Droits(profil, MCP_Viramel), cTous);

  // On the desktop from a full rubric: its defaults, punishments and
  // personal rights kept.
  Personnel->ModifierSaisieAutorisee(profil, MCP_Viramel, true);
  EXPECT_EQ(Droits(profil, MCP_Viramel), Accordes({0, 1, 3, 7, 15, 16, 34, 35, 36}));
  EXPECT_EQ(Droits(profil, MCP_Net), Accordes({0, 7, 16}));
  // And on "Profil 1", without modifiability check.
  Poser(Profil1, cTous, cTous);
  Personnel->ModifierSaisieAutorisee(Profil1, MCP_Viramel, false);
  EXPECT_EQ(Droits(Profil1, MCP_Viramel), cAucun);
}

TEST_F(Autorisations, CreerDonneLesDefautsDesDeuxModes) {
  uint32_t numero = 0;
  Personnel->Creer(u"Surveillants", numero);
  ASSERT_NE(numero, 0u);
  const TypeAutorisationPersonnel profil = Lire(XiPe(), numero);
  EXPECT_EQ(profil.Libelle, u"Surveillants");
  EXPECT_EQ(profil.OrigineCreation, OCAPe_Utilisateur);
  EXPECT_EQ(ServicesAutorisationsTest::Droits(profil.Autorisations[MCP_Viramel]), Accordes({0, 1, 3, 7, 16}));
  EXPECT_EQ(ServicesAutorisationsTest::Droits(profil.Autorisations[MCP_Net]), Accordes({0, 7, 16}));

  // A label already used is refused by the table; nothing is created.
  const std::string avant = Etat();
  uint32_t double_ = 0;
  EXPECT_ANY_THROW(Personnel->Creer(u"Surveillants", double_));
  EXPECT_EQ(Etat(), avant);
}

// ---- The built-in profiles

TEST_F(Autorisations, Profil1GardeSonLibelleEtSonExistenceMaisModifierLeRemplace) {
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Personnel->ModifierLibelle(Profil1, u"Direction"); }), cArticleParDefaut);
  EXPECT_EQ(MessageDe([&] { Personnel->Supprimer(Profil1); }), cArticleParDefaut);
  const IPtr<IResultat> resultat = Personnel->SupprimerTableau({Profil1}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{Profil1});
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.Journal(), V{});

  // A user's profile takes a new label.
  const uint32_t profil = ProfilPersonnel(u"Secrétariat");
  Personnel->ModifierLibelle(profil, u"Secrétariat général");
  EXPECT_EQ(Lire(XiPe(), profil).Libelle, u"Secrétariat général");

  // Modifier takes the stored ident into the caller's record and writes it.
  TypeAutorisationPersonnel modele = Lire(XiPe(), Profil1);
  const uint32_t ident = modele.Ident;
  modele.Ident = ident + 1000;
  modele.Autorisations[MCP_Net] = Rubrique(Accordes({0, 36}));
  Personnel->Modifier(Profil1, modele);
  EXPECT_EQ(modele.Ident, ident);
  EXPECT_EQ(Lire(XiPe(), Profil1).Ident, ident);
  EXPECT_EQ(Droits(Profil1, MCP_Net), Accordes({0, 36}));
  EXPECT_THROW(Personnel->Modifier(profil + 40, modele), EExceptionArticleInexistant);
}

TEST_F(Autorisations, ProfilsProfesseurIntegresRefusentLibelleEtSuppressionPrennentOptionsEtOnglets) {
  const uint32_t integre = ProfilProfesseur(u"Professeur", OCAPr_Pre_Profil1);
  const uint32_t second = ProfilProfesseur(u"Professeur principal", OCAPr_Pre_Profil2);
  ASSERT_NE(integre, 0u);
  ASSERT_NE(second, 0u);
  const std::string avant = Etat();
  for (const uint32_t profil : {integre, second}) {
    EXPECT_EQ(MessageDe([&] { Professeur->ModifierLibelle(profil, u"Autre"); }), cArticleParDefaut) << profil;
    EXPECT_EQ(MessageDe([&] { Professeur->Supprimer(profil); }), cArticleParDefaut) << profil;
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.Journal(), V{});

  Professeur->ModifierOptionsDeconnexionAutomatique(integre, true, 600);
  EXPECT_TRUE(Lire(XiPr(), integre).DeconnexionAuto);
  EXPECT_EQ(Lire(XiPr(), integre).DelaiDeconnexion, 600u);
  Professeur->ModifierOptionsDeconnexionAutomatique(second, false, 45);
  EXPECT_FALSE(Lire(XiPr(), second).DeconnexionAuto);
  EXPECT_EQ(Lire(XiPr(), second).DelaiDeconnexion, 45u);

  // A tab published, published again (unchanged), then taken out.
  const TypeGenresOngletInternet publies{Onglet_FicheBrevet};
  Changer(XiPr(), integre, [&](TypeAutorisationProfesseur& A) { A.OngletsPublies = publies; });
  Professeur->ModifierOngletPublie(integre, Onglet_Punitions, true);
  EXPECT_TRUE(Lire(XiPr(), integre).OngletsPublies == (TypeGenresOngletInternet{Onglet_FicheBrevet, Onglet_Punitions}));
  Professeur->ModifierOngletPublie(integre, Onglet_Punitions, true);
  EXPECT_TRUE(Lire(XiPr(), integre).OngletsPublies == (TypeGenresOngletInternet{Onglet_FicheBrevet, Onglet_Punitions}));
  Professeur->ModifierOngletPublie(integre, Onglet_FicheBrevet, false);
  EXPECT_TRUE(Lire(XiPr(), integre).OngletsPublies == TypeGenresOngletInternet{Onglet_Punitions});
  Professeur->ModifierOngletPublie(integre, Onglet_FicheBrevet, false);
  EXPECT_TRUE(Lire(XiPr(), integre).OngletsPublies == TypeGenresOngletInternet{Onglet_Punitions});

  // A tab outside the enumeration, a missing row: refused, nothing changed.
  const std::string apres = Etat();
  EXPECT_THROW(Professeur->ModifierOngletPublie(integre, static_cast<TypeGenreOngletInternet>(77), true), ERangeError);
  EXPECT_THROW(Professeur->ModifierOngletPublie(second + 40, Onglet_Punitions, true), EExceptionArticleInexistant);
  EXPECT_THROW(Professeur->ModifierOptionsDeconnexionAutomatique(second + 40, true, 5), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), apres);
}

TEST_F(Autorisations, ModifierSurModeleDUnProfilProfesseur) {
  const uint32_t integre = ProfilProfesseur(u"Professeur", OCAPr_Pre_Profil1);
  const uint32_t profil = ProfilProfesseur(u"Remplaçants", OCAPr_Utilisateur);
  // The whole record written, built-in profile included.
  TypeAutorisationProfesseur modele = Lire(XiPr(), integre);
  modele.DelaiDeconnexion = 90;
  modele.AutInternet.ModifierFicheProf = !modele.AutInternet.ModifierFicheProf;
  Professeur->ModifierSurModele(integre, modele);
  EXPECT_EQ(Lire(XiPr(), integre).DelaiDeconnexion, 90u);
  EXPECT_EQ(Lire(XiPr(), integre).AutInternet.ModifierFicheProf, modele.AutInternet.ModifierFicheProf);
  Professeur->ModifierLibelle(profil, u"Remplaçants longs");
  EXPECT_EQ(Lire(XiPr(), profil).Libelle, u"Remplaçants longs");

  // Another row's ident is refused, nothing changed.
  const std::string avant = Etat();
  TypeAutorisationProfesseur autre = Lire(XiPr(), profil);
  autre.Ident = Lire(XiPr(), integre).Ident;
  autre.DelaiDeconnexion = 7;
  EXPECT_THROW(Professeur->ModifierSurModele(profil, autre), EExceptionModificationIdent);
  EXPECT_THROW(Professeur->ModifierSurModele(profil + 40, autre), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// ---- Deletions

TEST_F(Autorisations, SupprimerUnProfilPersonnelDeplaceSesMembresVersProfil1) {
  const uint32_t profil = ProfilPersonnel(u"CPE");
  const uint32_t autre = ProfilPersonnel(u"Documentation");
  const uint32_t m1 = Membre(u"Arnaud", profil);
  const uint32_t m2 = Membre(u"Bernard", autre);
  const uint32_t m3 = Membre(u"Colin", profil);
  const uint32_t m4 = Membre(u"Dupuis", profil);
  ASSERT_TRUE(m1 != 0 && m2 != 0 && m3 != 0 && m4 != 0);

  // A failure at any move undoes the whole deletion.
  const std::string avant = Etat();
  for (int32_t appel = 1; appel <= 3; ++appel) {
    D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Personnel->Supprimer(profil); }), u"refusé") << appel;
    EXPECT_EQ(Etat(), avant) << appel;
  }
  D.EchouerAuAppel(0, {});

  const int32_t deja = D.NombreAppels();
  Personnel->Supprimer(profil);
  const V journal(D.Journal().begin() + deja, D.Journal().end());
  EXPECT_EQ(journal, (V{"IServicePersonnel.ModifierAutorisation(" + N(m1) + "," + N(Profil1) + ")",
                        "IServicePersonnel.ModifierAutorisation(" + N(m3) + "," + N(Profil1) + ")",
                        "IServicePersonnel.ModifierAutorisation(" + N(m4) + "," + N(Profil1) + ")"}));
  EXPECT_FALSE(XiPe().ArticleExiste(profil));
  EXPECT_EQ(Lire(*Base().XiPersonnel(), m2).NumeroAutorisation, autre);

  // A profile nobody holds goes without call; a missing one is refused.
  const int32_t avantVide = D.NombreAppels();
  const IPtr<IResultat> resultat = Personnel->SupprimerTableau({autre, profil}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{profil});
  EXPECT_EQ(D.NombreAppels(), avantVide + 1);
  EXPECT_FALSE(XiPe().ArticleExiste(autre));
  EXPECT_EQ(Lire(*Base().XiPersonnel(), m2).NumeroAutorisation, Profil1);
}

TEST_F(Autorisations, SupprimerUnProfilProfesseurDeplaceSesProfesseursEtSupprimeSesPrecisions) {
  const uint32_t integre = ProfilProfesseur(u"Professeur", OCAPr_Pre_Profil1);
  const uint32_t profil = ProfilProfesseur(u"Stagiaires", OCAPr_Utilisateur);
  ASSERT_TRUE(integre != 0 && profil != 0);
  const uint32_t t1 = Enseignant(u"Martin", profil);
  const uint32_t t2 = Enseignant(u"Petit", profil);
  const uint32_t p1 = Precision(profil);
  const uint32_t p2 = Precision(profil);
  const uint32_t autrePrecision = Precision(integre);
  ASSERT_TRUE(t1 != 0 && t2 != 0 && p1 != 0 && p2 != 0 && autrePrecision != 0);
  const V cascade = {"IServiceProfesseur.ModifierAutorisation(" + N(t1) + "," + N(integre) + ")",
                     "IServiceProfesseur.ModifierAutorisation(" + N(t2) + "," + N(integre) + ")",
                     "IServicePrecisionDroit.SupprimerTableau([" + N(p1) + "," + N(p2) + "],0)"};

  // A failure at each step undoes everything.
  const std::string avant = Etat();
  for (int32_t appel = 1; appel <= 3; ++appel) {
    D.EchouerAuAppel(D.NombreAppels() + appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Professeur->Supprimer(profil); }), u"refusé") << appel;
    EXPECT_EQ(Etat(), avant) << appel;
  }
  D.EchouerAuAppel(0, {});

  const int32_t deja = D.NombreAppels();
  Professeur->Supprimer(profil);
  EXPECT_EQ(V(D.Journal().begin() + deja, D.Journal().end()), cascade);
  EXPECT_FALSE(XiPr().ArticleExiste(profil));
  EXPECT_EQ(Lire(*Base().XiProfesseur(), t1).NumeroAutorisation, integre);
  EXPECT_TRUE(Base().XiPrecisionDroit()->ArticleExiste(autrePrecision));
}

// Without a built-in profile of the first origin the teachers are handed
// the number 0, which the teachers' table refuses (a teacher always has a
// profile): the deletion of a profile that teachers hold is then refused
// whole; one that nobody holds goes.
TEST_F(Autorisations, SansProfilProfesseurIntegreLesProfesseursRecoivent0) {
  const uint32_t profil = ProfilProfesseur(u"Vacataires", OCAPr_Utilisateur);
  const uint32_t vide = ProfilProfesseur(u"Intervenants", OCAPr_Utilisateur);
  const uint32_t second = ProfilProfesseur(u"Professeur principal", OCAPr_Pre_Profil2);
  const uint32_t t1 = Enseignant(u"Roux", profil);
  ASSERT_TRUE(profil != 0 && vide != 0 && second != 0 && t1 != 0);
  const std::string avant = Etat();
  EXPECT_THROW(Professeur->Supprimer(profil), Exception);
  // The second built-in profile is not the one of origin.
  EXPECT_EQ(D.Journal(), (V{"IServiceProfesseur.ModifierAutorisation(" + N(t1) + ",0)"}));
  EXPECT_EQ(Etat(), avant);

  Professeur->Supprimer(vide);
  EXPECT_EQ(D.Journal(), (V{"IServiceProfesseur.ModifierAutorisation(" + N(t1) + ",0)",
                            "IServicePrecisionDroit.SupprimerTableau([],0)"}));
  EXPECT_FALSE(XiPr().ArticleExiste(vide));
}

}  // namespace ServicesAutorisationsTest
