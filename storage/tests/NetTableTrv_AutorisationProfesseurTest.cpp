#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "storage/people/NetTableTrv_AutorisationProfesseur.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AutorisationProfesseurTest {

using namespace NetTableEssai;
using namespace NetTableTrv_AutorisationProfesseur;
using ChaineCourteEssai::ChaineFormatee;
using ChaineCourteEssai::HexaDe;

namespace {

class TAutorisationProfesseurServiceEssai : public TObjetInterfacable, public IServiceAutorisationProfesseur {
 public:
  explicit TAutorisationProfesseurServiceEssai(TXiAutorisationProfesseur* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeAutorisationProfesseur& AAutorisationProfesseur, uint32_t& ANumeroCree) override {
    if (FEchec) throw Exception(u"refus");
    ++FCreations;
    ANumeroCree = CreerLigne(*FTable, AAutorisationProfesseur);
  }
  void ModifierSurModele(uint32_t ANumeroAutorisationProfesseur,
                         TypeAutorisationProfesseur& AAutorisationProfesseur) override {
    if (FEchec) throw Exception(u"refus");
    ++FModifications;
    FTable->Modifier(ANumeroAutorisationProfesseur, AAutorisationProfesseur);
  }
  int FCreations = 0;
  int FModifications = 0;
  bool FEchec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAutorisationProfesseurServiceEssai, IServiceAutorisationProfesseur>(this, AIID,
                                                                                                     AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiAutorisationProfesseur* FTable;
};

TClass AutorisationProfesseurEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAutorisationProfesseur::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"AUTORISATIONPROFESSEUR");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A block of 72 bytes holding the members given in each set.
TypeAutorisationQel AutQelEssai(std::initializer_list<int> APremier, std::initializer_list<int> ASecond) {
  TypeAutorisationQel bloc(kTailleAutQel, 0);
  for (int m : APremier) bloc[m / 8] |= static_cast<uint8_t>(1u << (m % 8));
  for (int m : ASecond) bloc[32 + m / 8] |= static_cast<uint8_t>(1u << (m % 8));
  return bloc;
}

}  // namespace

TEST(NetTableTrv_AutorisationProfesseur, FormeCourante) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAutorisationProfesseur>(base.get(), base->XiAutorisationProfesseur(), u"AUTORISATIONPROFESSEUR");
  TypeAutorisationProfesseur profil{};
  profil.Ident = 5;
  profil.OrigineCreation = OCAPr_Pre_Profil2;
  profil.Libelle = u"P";
  profil.AutTessarin.SaisieNotes = true;
  profil.AutModeEnseignant.AccesSimulation = true;
  profil.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  profil.AutInternet.AutStage.PublipostageAbsence = true;
  profil.AutQel = {0xAB, 0xCD};
  profil.DeconnexionAuto = true;
  profil.DelaiDeconnexion = 1800;
  profil.OngletsPublies.Inclure(static_cast<TypeGenreOngletInternet>(9));
  std::string enseignant(2 * 119, '0');
  enseignant.replace(2 * 118, 2, "01");            // AccesSimulation
  enseignant.replace(2 * 55, 8, "88130000");       // TailleMaxDocJoint
  std::string internet(2 * 119, '0');
  internet.replace(2 * 115, 2, "01");              // AutStage.PublipostageAbsence
  const std::string hexa = "05000000"
                           "02000000" +
                           ChaineFormatee(u"P") + "01" + std::string(2 * 14, '0') + enseignant + internet +
                           "02000000ABCD"
                           "01"
                           "08070000"
                           "0002000000000000" "0000";
  EXPECT_EQ(Ecrire(*net, profil), hexa);
  const auto lu = Lire<TypeAutorisationProfesseur>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCAPr_Pre_Profil2);
  EXPECT_EQ(HexaDe(lu.AutModeEnseignant), HexaDe(profil.AutModeEnseignant));
  EXPECT_EQ(HexaDe(lu.AutInternet), HexaDe(profil.AutInternet));
  EXPECT_EQ(lu.AutQel, profil.AutQel);
  EXPECT_TRUE(lu.OngletsPublies.Contient(static_cast<TypeGenreOngletInternet>(9)));
  EXPECT_EQ(lu.DelaiDeconnexion, 1800u);
  // An origin the enumeration lacks is reported and read as a user's profile.
  TypeNetAutorisationProfesseur abime{};
  abime.OrigineCreation = 0x103;
  TypeAutorisationProfesseur relu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(abime, relu, erreur, 0);
  EXPECT_EQ(relu.OrigineCreation, OCAPr_Utilisateur);
  EXPECT_NE(Messages(erreur).find("inconnue pour le champ OrigineCreation"), std::string::npos);
}

TEST(NetTableTrv_AutorisationProfesseur, ChoixDuFormat) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    TClass Classe;
  };
  const Cas cas[] = {
      {PMK_VIRAMEL, {10, 0, 0, 9}, TNetAutorisationProfesseurVLMAvant10_0_1::StaticClass()},
      {PMK_VIRAMEL, {10, 0, 1, 0}, TNetAutorisationProfesseurVLMAvant11_0_0::StaticClass()},
      {PMK_VIRAMEL, {10, 5, 0, 0}, TNetAutorisationProfesseurVLMAvant11_0_0::StaticClass()},
      {PMK_VIRAMEL, {11, 2, 0, 0}, TNetAutorisationProfesseurVLMAvant12_0_0::StaticClass()},
      {PMK_VIRAMEL, {12, 0, 0, 0}, TNetAutorisationProfesseurVLMAvant20_0_0::StaticClass()},
      {PMK_VIRAMEL, {19, 9, 0, 0}, TNetAutorisationProfesseurVLMAvant20_0_0::StaticClass()},
      {PMK_VIRAMEL, {20, 1, 0, 0}, TNetAutorisationProfesseurAvant21_0_0::StaticClass()},
      {PMK_QEL, {15, 0, 0, 0}, nullptr},
      {PMK_QEL, {16, 0, 1, 9}, TNetAutorisationProfesseurQELAvant16_0_2::StaticClass()},
      {PMK_QEL, {16, 0, 2, 3}, TNetAutorisationProfesseurQELAvant16_0_2_4::StaticClass()},
      {PMK_QEL, {16, 0, 2, 4}, TNetAutorisationProfesseurQELAvant20_0_0::StaticClass()},
      {PMK_QEL, {20, 0, 0, 0}, TNetAutorisationProfesseurAvant21_0_0::StaticClass()},
      {PMK_TARVIK, {19, 0, 0, 0}, nullptr},
      {PMK_TARVIK, {20, 5, 0, 0}, TNetAutorisationProfesseurAvant21_0_0::StaticClass()},
      {PMK_TARVIK, {21, 0, 0, 0}, TNetAutorisationProfesseur::StaticClass()},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(AutorisationProfesseurEssaiClasse(c.Produit, c.Version), c.Classe)
        << static_cast<int>(c.Produit) << " " << static_cast<int>(*c.Version.begin()) << "."
        << static_cast<int>(c.Version.begin()[1]) << "." << static_cast<int>(c.Version.begin()[2]) << "."
        << static_cast<int>(c.Version.begin()[3]);
  }
}

TEST(NetTableTrv_AutorisationProfesseur, FormatsNotesAvant11) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiAutorisationProfesseur* table = base->XiAutorisationProfesseur();
  // Below 10.0.1, read raw: 196 bytes, blocks at 52 and 124.
  std::vector<uint8_t> octets(196, 0);
  octets[0] = 3;
  const std::string libelle = "PROFIL 2";
  octets[4] = static_cast<uint8_t>(libelle.size());
  std::memcpy(&octets[5], libelle.data(), libelle.size());
  octets[35] = 1;            // AutTessarin.SaisieNotes
  octets[52 + 5] = 1;        // AccesDossierEleve
  octets[52 + 20] = 2;       // AutAbsence.NbSemainesAvant
  octets[52 + 28] = 1;       // AutAbsence.SaisirAbsenceDuJour
  octets[52 + 44] = 0x10;    // AutCahierDeTexte.TailleMaxDocJoint
  octets[52 + 65] = 1;       // SaisirB2i
  octets[52 + 66] = 1;       // SaisirNiveauA2
  octets[52 + 68] = 0;       // AccesFicheResponsables, not read
  octets[124 + 68] = 1;      // AccesFicheResponsables of the web block, not read
  auto v10 = Mapping<TNetAutorisationProfesseurVLMAvant10_0_1>(base.get(), table, u"AUTORISATIONPROFESSEUR");
  TypeAutorisationProfesseur lu{};
  IPtr<IResultat> erreur;
  v10->ConvertirDepuisNet(ChaineCourteEssai::DepuisHexa<TypeNetAutorisationProfesseurVLMAvant10_0_1>(Hexa(octets)),
                          lu, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Libelle, u"PROFIL 2");
  EXPECT_EQ(lu.OrigineCreation, OCAPr_Pre_Profil2);
  EXPECT_TRUE(lu.AutTessarin.SaisieNotes);
  const TypeAutorisationModeEnseignant& m = lu.AutModeEnseignant;
  EXPECT_TRUE(m.AccesFicheResponsables);
  EXPECT_FALSE(lu.AutInternet.AccesFicheResponsables);
  EXPECT_EQ(static_cast<uint32_t>(m.AutAbsence.NbSemainesAvant), 2u);
  EXPECT_TRUE(m.AutAbsence.AutoriserSaisie);
  EXPECT_EQ(static_cast<uint32_t>(m.AutAbsence.SaisieNbJoursAvant), 1u);
  EXPECT_EQ(static_cast<int32_t>(m.AutCahierDeTexte.TailleMaxDocJoint), 0x10);
  TypeAutorisationCompetence competences{};
  competences.SaisirCompetences = true;
  competences.SaisirNiveauA2 = true;
  EXPECT_EQ(HexaDe(m.AutCompetence), HexaDe(competences));
  EXPECT_EQ(HexaDe(m.AutStage), HexaDe(TypeAutorisationStage{}));
  EXPECT_TRUE(m.AccesExportICAL);
  EXPECT_FALSE(lu.AutInternet.AutAbsence.AutoriserSaisie);
  EXPECT_EQ(static_cast<uint32_t>(lu.AutInternet.AutAbsence.SaisieNbJoursAvant), 0u);
  EXPECT_EQ(lu.AutQel, AutQelParDefaut());
  EXPECT_TRUE(lu.DeconnexionAuto);
  EXPECT_EQ(lu.DelaiDeconnexion, 1800u);

  // From 10.0.1 to below 11: 212 bytes, blocks at 52 and 132, internships.
  TypeNetAutorisationProfesseurVLMAvant11_0_0 v11{};
  v11.Ident = 4;
  v11.Libelle = u"Prof";
  v11.AutInternet.AutStage.ConsulterStage = true;
  v11.AutInternet.SaisirB2i = true;
  auto net11 = Mapping<TNetAutorisationProfesseurVLMAvant11_0_0>(base.get(), table, u"AUTORISATIONPROFESSEUR");
  net11->ConvertirDepuisNet(v11, lu, erreur, 0);
  EXPECT_EQ(lu.OrigineCreation, OCAPr_Utilisateur);
  EXPECT_TRUE(lu.AutInternet.AutStage.LimiterConsultEleves);
  EXPECT_TRUE(lu.AutInternet.AutStage.LimiterSaisieEleves);
  EXPECT_FALSE(lu.AutInternet.AutStage.LimiterSaisieClasse);
  EXPECT_EQ(HexaDe(lu.AutInternet.AutCompetence), HexaDe(TypeAutorisationCompetence{}));
}

TEST(NetTableTrv_AutorisationProfesseur, FormatsRecents) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiAutorisationProfesseur* table = base->XiAutorisationProfesseur();
  TypeAutorisationProfesseur lu{};
  IPtr<IResultat> erreur;
  // Grades 11.x: the computing certificate becomes the fourth pillar.
  TypeNetAutorisationProfesseurVLMAvant12_0_0 v12{};
  v12.Ident = 6;
  v12.Libelle = u"profil 1";
  v12.AutModeEnseignant.SaisirB2i = true;
  v12.AutModeEnseignant.AutCompetence.SaisirCompetences = true;
  v12.AutModeEnseignant.AutStage.ConsulterStage = true;
  auto net12 = Mapping<TNetAutorisationProfesseurVLMAvant12_0_0>(base.get(), table, u"AUTORISATIONPROFESSEUR");
  net12->ConvertirDepuisNet(v12, lu, erreur, 0);
  EXPECT_EQ(lu.OrigineCreation, OCAPr_Pre_Profil1);
  EXPECT_TRUE(lu.AutModeEnseignant.AutCompetence.SaisirPilier4);
  EXPECT_TRUE(lu.AutModeEnseignant.AutCompetence.SaisirPilierPerso);
  EXPECT_TRUE(lu.AutModeEnseignant.AutCompetence.SaisirEvaluations);
  EXPECT_TRUE(lu.AutModeEnseignant.AutStage.LimiterSaisieClasse);
  EXPECT_TRUE(lu.AutInternet.AccesExportICAL);

  // 20.x: every right carried over, the calendar export granted, no tab.
  std::string bloc21(2 * 111, '0');
  bloc21.replace(2 * 9, 2, "01");     // CreerDossierVieScolaire
  bloc21.replace(2 * 107, 2, "01");   // AutStage.ModifierConvention
  bloc21.replace(2 * 109, 2, "00");   // AccesExportICAL
  const std::string hexa21 = "07000000"
                             "01000000" +
                             ChaineFormatee(u"X") + std::string(2 * 15, '0') + bloc21 + std::string(2 * 111, '0') +
                             "03000000010203"
                             "01"
                             "3C000000"
                             "080000000000000000";
  auto net21 = Mapping<TNetAutorisationProfesseurAvant21_0_0>(base.get(), table, u"AUTORISATIONPROFESSEUR");
  lu = Lire<TypeAutorisationProfesseur>(*net21, hexa21);
  EXPECT_EQ(lu.OrigineCreation, OCAPr_Pre_Profil1);
  EXPECT_TRUE(lu.AutModeEnseignant.CreerDossierVieScolaire);
  EXPECT_TRUE(lu.AutModeEnseignant.AutStage.ModifierConvention);
  EXPECT_TRUE(lu.AutModeEnseignant.AccesExportICAL);
  EXPECT_FALSE(lu.AutModeEnseignant.AccesSimulation);
  EXPECT_EQ(lu.AutQel, (TypeAutorisationQel{1, 2, 3}));
  EXPECT_EQ(lu.DelaiDeconnexion, 60u);
  EXPECT_FALSE(lu.OngletsPublies.Contient(static_cast<TypeGenreOngletInternet>(3)));

  // Timetable 16.0.2.x: the teacher's form is not editable, the block is
  // migrated.
  TypeNetAutorisationProfesseurQELAvant20_0_0 q20{};
  q20.AutModeEnseignant.ModifierFicheProf = true;
  q20.AutModeEnseignant.AutCompetence.SaisirCompetences = true;
  q20.AutModeEnseignant.AutCompetence.SaisirGrille = true;
  q20.AutQel = AutQelEssai({}, {80, 89, 81, 179});
  q20.DeconnexionAuto = false;
  auto net1624 = Mapping<TNetAutorisationProfesseurQELAvant16_0_2_4>(base.get(), table, u"AUTORISATIONPROFESSEUR");
  net1624->ConvertirDepuisNet(q20, lu, erreur, 0);
  EXPECT_FALSE(lu.AutModeEnseignant.ModifierFicheProf);
  EXPECT_TRUE(lu.AutModeEnseignant.AutCompetence.SaisirEvaluations);
  EXPECT_FALSE(lu.AutModeEnseignant.AutCompetence.CreerGrille);
  EXPECT_FALSE(lu.DeconnexionAuto);
  EXPECT_TRUE(MembreAutQel(lu.AutQel, 1, 177));
  EXPECT_TRUE(MembreAutQel(lu.AutQel, 1, 167));
  EXPECT_FALSE(MembreAutQel(lu.AutQel, 1, 81));
  EXPECT_FALSE(MembreAutQel(lu.AutQel, 1, 179));
  // From 16.0.2.4 the last step alone: 81 stays.
  auto net20 = Mapping<TNetAutorisationProfesseurQELAvant20_0_0>(base.get(), table, u"AUTORISATIONPROFESSEUR");
  net20->ConvertirDepuisNet(q20, lu, erreur, 0);
  EXPECT_TRUE(MembreAutQel(lu.AutQel, 1, 81));
  EXPECT_FALSE(MembreAutQel(lu.AutQel, 1, 177));
  EXPECT_FALSE(MembreAutQel(lu.AutQel, 1, 179));
  EXPECT_EQ(lu.AutQel.size(), kTailleAutQel);

  // Grades 12 to 19: an empty block takes the default one.
  TypeNetAutorisationProfesseurVLMAvant20_0_0 v20{};
  v20.AutInternet.AutStage.ConsulterStage = true;
  v20.AutInternet.AutStage.LimiterSaisieClasse = false;
  auto netV20 = Mapping<TNetAutorisationProfesseurVLMAvant20_0_0>(base.get(), table, u"AUTORISATIONPROFESSEUR");
  netV20->ConvertirDepuisNet(v20, lu, erreur, 0);
  EXPECT_EQ(lu.AutQel, AutQelParDefaut());
  EXPECT_TRUE(lu.AutInternet.AutStage.LimiterSaisieClasse);
  EXPECT_EQ(lu.DelaiDeconnexion, 1800u);
  v20.AutQel = AutQelEssai({0, 5}, {81, 167});
  netV20->ConvertirDepuisNet(v20, lu, erreur, 0);
  EXPECT_FALSE(MembreAutQel(lu.AutQel, 1, 81));
  EXPECT_FALSE(MembreAutQel(lu.AutQel, 1, 167));
  EXPECT_FALSE(MembreAutQel(lu.AutQel, 0, 0));
  EXPECT_TRUE(MembreAutQel(lu.AutQel, 0, 5));
}

TEST(NetTableTrv_AutorisationProfesseur, BlocAutQel) {
  // The default block, byte by byte where it is not full.
  const TypeAutorisationQel defaut = AutQelParDefaut();
  ASSERT_EQ(defaut.size(), kTailleAutQel);
  EXPECT_EQ(Hexa(std::vector<uint8_t>(defaut.begin(), defaut.begin() + 4)), "46DB161B");  // 1, 2, 6, 8, 9, 11, 12, ... 28
  EXPECT_EQ(Hexa(std::vector<uint8_t>(defaut.begin() + 64, defaut.end())), "0000000001000000");
  TypeAutorisationQel normalise = defaut;
  NormaliserAutQel(normalise);
  EXPECT_EQ(normalise, defaut);
  // Normalisation: unknown members go, the always-granted ones come, the
  // integers stay; a short block is completed.
  TypeAutorisationQel bloc = AutQelEssai({0, 1, 107, 143, 151}, {0, 119, 126, 161, 170, 175, 176});
  bloc[64] = 7;
  bloc.resize(65);
  NormaliserAutQel(bloc);
  ASSERT_EQ(bloc.size(), kTailleAutQel);
  EXPECT_EQ(bloc[64], 7);
  for (int m : {0, 107, 143, 151}) EXPECT_FALSE(MembreAutQel(bloc, 0, m)) << m;
  for (int m : {0, 119, 126, 161, 170, 175}) EXPECT_FALSE(MembreAutQel(bloc, 1, m)) << m;
  EXPECT_TRUE(MembreAutQel(bloc, 0, 1));
  EXPECT_TRUE(MembreAutQel(bloc, 1, 176));
  EXPECT_TRUE(MembreAutQel(bloc, 0, 200));
  EXPECT_TRUE(MembreAutQel(bloc, 0, 152));
  EXPECT_FALSE(MembreAutQel(bloc, 1, 179));
  EXPECT_TRUE(MembreAutQel(bloc, 1, 180));
  // Migration of a second set lacking 80 but holding 81 and 167.
  bloc = AutQelEssai({}, {81, 167, 168, 169});
  MigrerAutQel(bloc);
  for (int m : {81, 167, 168, 169}) EXPECT_FALSE(MembreAutQel(bloc, 1, m)) << m;
  // With 80: 81 goes, 167 comes when 177 is there (89 brings it).
  bloc = AutQelEssai({}, {80, 81, 89});
  MigrerAutQel(bloc);
  EXPECT_FALSE(MembreAutQel(bloc, 1, 81));
  EXPECT_TRUE(MembreAutQel(bloc, 1, 167));
  EXPECT_TRUE(MembreAutQel(bloc, 1, 177));
  bloc = AutQelEssai({}, {80, 81});
  MigrerAutQel(bloc);
  EXPECT_FALSE(MembreAutQel(bloc, 1, 167));
  EXPECT_FALSE(MembreAutQel(bloc, 1, 177));
}

TEST(NetTableTrv_AutorisationProfesseur, ProfilsPredefinis) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TXiAutorisationProfesseur* table = base->XiAutorisationProfesseur();
  auto* service = new TAutorisationProfesseurServiceEssai(table);
  services.RecenserProxy(IServiceAutorisationProfesseur::IID, service->CommeInterface());
  TypeAutorisationProfesseur utilisateur{};
  utilisateur.OrigineCreation = OCAPr_Utilisateur;
  utilisateur.Libelle = u"Profil 1";
  utilisateur.AutModeEnseignant.AccesSimulation = true;
  utilisateur.DelaiDeconnexion = 60;
  const uint32_t numero1 = CreerLigne(*table, utilisateur);
  TGestionnaireArticlesInitiauxAutorisationProfesseur gestionnaire(base.get(), false);
  // Server copy: the row of the label still becomes the built-in profile,
  // with its rights; the missing profile is not created.
  gestionnaire.InitialiserArticlesPredefinis(true);
  TypeAutorisationProfesseur relu;
  table->LireArticle(numero1, relu);
  EXPECT_EQ(relu.OrigineCreation, OCAPr_Pre_Profil1);
  EXPECT_TRUE(relu.AutModeEnseignant.AccesSimulation);
  EXPECT_EQ(relu.DelaiDeconnexion, 60u);
  EXPECT_EQ(table->GetAutorisationPreProfil1(), numero1);
  EXPECT_EQ(table->GetAutorisationPreProfil2(), 0u);
  EXPECT_EQ(service->FCreations, 0);
  // Failures of the service are swallowed.
  service->FEchec = true;
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(table->GetAutorisationPreProfil2(), 0u);
  service->FEchec = false;
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FModifications, 1);
  EXPECT_EQ(service->FCreations, 1);
  const uint32_t numero2 = table->GetAutorisationPreProfil2();
  ASSERT_NE(numero2, 0u);
  table->LireArticle(numero2, relu);
  EXPECT_EQ(relu.Libelle, u"Profil 2");
  EXPECT_TRUE(relu.DeconnexionAuto);
  EXPECT_EQ(relu.DelaiDeconnexion, 1800u);
  EXPECT_EQ(relu.AutQel, AutQelParDefaut());
  EXPECT_TRUE(relu.AutTessarin.AutProfPrincipal.SaisieOrientation);
  EXPECT_TRUE(relu.AutModeEnseignant.AccesPhotoEleve);
  EXPECT_FALSE(relu.AutModeEnseignant.MasquerAppreciation);
  EXPECT_EQ(static_cast<int32_t>(relu.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint), 0);
  EXPECT_FALSE(relu.AutModeEnseignant.AutCahierDeTexte.JoindreDocument);
  EXPECT_TRUE(relu.AutModeEnseignant.ModifierFicheProf);
  EXPECT_FALSE(relu.AutModeEnseignant.AccesExportICAL);
  EXPECT_TRUE(relu.AutInternet.AccesExportICAL);
  EXPECT_TRUE(relu.AutInternet.AutoriserTelechargementClient);
  EXPECT_EQ(static_cast<int32_t>(relu.AutInternet.AutCahierDeTexte.TailleMaxDocJoint), 5000);
  EXPECT_TRUE(relu.AutInternet.AutProfPrincipal.SaisieAppGenerale);
  EXPECT_TRUE(relu.AutInternet.AutCompetence.SaisirEvaluations);
  EXPECT_FALSE(relu.AutInternet.AutCompetence.ValiderItems);
  EXPECT_FALSE(relu.AutInternet.CreationSousService);
  // "Profil 1" as created.
  const TypeAutorisationProfesseur profil1 =
      TGestionnaireArticlesInitiauxAutorisationProfesseur::ProfilPredefini(*table, OCAPr_Pre_Profil1);
  EXPECT_TRUE(profil1.AutModeEnseignant.MasquerAppreciation);
  EXPECT_EQ(static_cast<int32_t>(profil1.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint), 5000);
  EXPECT_FALSE(profil1.AutModeEnseignant.AccesPhotoEleve);
  EXPECT_FALSE(profil1.AutTessarin.AutProfPrincipal.SaisieAppGenerale);
  EXPECT_FALSE(profil1.AutInternet.AutProfPrincipal.SaisieAppGenerale);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_AutorisationProfesseurTest
