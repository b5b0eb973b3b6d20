// The converters of the older stored permission forms. Each older form is
// given as stored bytes: all set (every field read True or as a number of
// bytes 01), then all clear, so that the fields a converter copies, leaves
// False or forces show in the answer.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "tables/people/Type_NetAutorisationProfesseur.h"
#include "tables/reference/tests/AutorisationsProfesseurEssai.h"

namespace Type_NetAutorisationProfesseurTest {

namespace {

std::vector<uint8_t> Octets(size_t ATaille, uint8_t AValeur,
                            std::initializer_list<std::pair<size_t, uint8_t>> AOctets = {}) {
  std::vector<uint8_t> octets(ATaille, AValeur);
  for (const auto& [position, valeur] : AOctets) octets.at(position) = valeur;
  return octets;
}

const char* const kSansAgenda =
    "SaisieAgenda UniquementMesEvenements UniquementPublicDEvenements "
    "ModifToutEvenement";
const char* const kCompetencesRecentes =
    "AutCompetence.CreerGrille AutCompetence.ModifierGrille "
    "AutCompetence.ValiderItems "
    "AutCompetence.ValiderCompetences AutCompetence.AccesRecapitulatif "
    "AutCompetence.AccesBilanClasse "
    "AutCompetence.ValiderPalier AutCompetence.AccesNonAttibue";

struct CasModeEnseignant {
  const char* nom;
  std::function<TypeAutorisationModeEnseignant(const std::vector<uint8_t>&)> convertir;
  size_t taille;
  std::string fauxSiTout;   // the fields left False when every stored byte is set
  std::string vraisSiRien;  // the fields set when every stored byte is clear
};

TEST(Type_NetAutorisationProfesseur, ModeEnseignant) {
  const std::string sansDossiers =
      "CreerDossierVieScolaire ModifierDossierVieScolaire "
      "CreerMotifDossierVieScolaire ";
  const std::string sansMail = "AutoriserEnvoieMailEtablissement AutoriserTelechargementClient";
  const CasModeEnseignant cas[] = {
      {"Avant21", [](const auto& o) { return ConvertirOctets(&ConvertirModeEnseignantAvant21, o); }, 111,
       std::string("CreerMotifDossierVieScolaire ") + kSansAgenda + " " + sansMail + " AccesSimulation",
       "AccesExportICAL"},
      {"QELAvant20", [](const auto& o) { return ConvertirOctets(&ConvertirModeEnseignantQELAvant20, o); }, 96,
       sansDossiers + kSansAgenda + " " + sansMail + " " + kCompetencesRecentes +
           " AutStage.LimiterConsultClasse AutStage.LimiterSaisieEleves "
           "AutStage.ModifierConvention "
           "AutStage.PublipostageAbsence ModifierFicheProf AccesSimulation",
       "AccesExportICAL"},
      {"VLMAvant20", [](const auto& o) { return ConvertirOctets(&ConvertirModeEnseignantVLMAvant20, o); }, 108,
       sansDossiers + kSansAgenda + " " + sansMail + " AutStage.ModifierConvention AccesSimulation", "AccesExportICAL"},
      {"VLMAvant12", [](const auto& o) { return ConvertirOctets(&ConvertirModeEnseignantVLMAvant12, o); }, 86,
       sansDossiers + kSansAgenda +
           " AutAbsence.SaisieExclusion AutAbsence.SaisieAutrePunition "
           "AutAbsence.SaisieAbsenceDemiPension " +
           sansMail + " " + kCompetencesRecentes +
           " AutStage.LimiterConsultClasse AutStage.LimiterSaisieEleves "
           "AutStage.AccesSession "
           "AutStage.SaisieSession AutStage.SaisieSuivi "
           "AutStage.PublipostageConvention "
           "AutStage.ModifierConvention AutStage.PublipostageAbsence "
           "ModifierFicheProf AccesSimulation",
       "AccesExportICAL"},
      {"VLMAvant11", [](const auto& o) { return ConvertirOctets(&ConvertirModeEnseignantVLMAvant11, o); }, 80,
       sansDossiers + kSansAgenda +
           " AutAbsence.SaisieSimplifiee AutAbsence.SaisieExclusion "
           "AutAbsence.SaisieAutrePunition "
           "AutAbsence.SaisieAbsenceDemiPension " +
           sansMail +
           " AutCompetence.SaisirPilier1 "
           "AutCompetence.SaisirPilier3 AutCompetence.SaisirPilier4 "
           "AutCompetence.SaisirPilier5 AutCompetence.SaisirPilier6 "
           "AutCompetence.SaisirPilier7 "
           "AutCompetence.SaisirPilierPerso AutCompetence.CreerGrille "
           "AutCompetence.ModifierGrille "
           "AutCompetence.SaisirEvaluations AutCompetence.ValiderItems "
           "AutCompetence.ValiderCompetences "
           "AutCompetence.AccesRecapitulatif AutCompetence.AccesBilanClasse "
           "AutCompetence.ValiderPalier "
           "AutCompetence.AccesNonAttibue AutStage.LimiterConsultClasse "
           "AutStage.LimiterSaisieClasse "
           "AutStage.AccesSession AutStage.SaisieSession AutStage.SaisieSuivi "
           "AutStage.PublipostageConvention "
           "AutStage.ModifierConvention AutStage.PublipostageAbsence "
           "ModifierFicheProf AccesSimulation",
       "AutStage.LimiterSaisieEleves AccesExportICAL"},
  };
  for (const auto& c : cas) {
    const TypeAutorisationModeEnseignant tout = c.convertir(Octets(c.taille, 1));
    EXPECT_EQ(ChampsFaux(&TypeInfo_TypeAutorisationModeEnseignant, &tout), c.fauxSiTout) << c.nom;
    const TypeAutorisationModeEnseignant rien = c.convertir(Octets(c.taille, 0));
    EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationModeEnseignant, &rien), c.vraisSiRien) << c.nom;
  }
}

// Numbers in packed records are read by value (unary +): a reference to
// them would be misaligned.
TEST(Type_NetAutorisationProfesseur, LesNombresSontLusASaPlace) {
  // Avant21: the absence part at 18, its weeks before at 20.
  auto avant21 = ConvertirOctets(&ConvertirModeEnseignantAvant21,
                                 Octets(111, 0, {{20, 0x34}, {21, 0x12}, {47 + 3, 0x88}, {47 + 4, 0x13}}));
  EXPECT_EQ(+avant21.AutAbsence.NbSemainesAvant, 0x1234u);
  EXPECT_EQ(+avant21.AutCahierDeTexte.TailleMaxDocJoint, 0x1388);
  // VLMAvant11: the lesson-book size at offset 4 of its part (at 40), read
  // into offset 3 of the current one.
  auto avant11 = ConvertirOctets(&ConvertirModeEnseignantVLMAvant11,
                                 Octets(80, 0, {{40 + 3, 0x77}, {40 + 4, 0x88}, {40 + 5, 0x13}, {16 + 4, 2}}));
  EXPECT_EQ(+avant11.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  EXPECT_EQ(+avant11.AutAbsence.NbSemainesAvant, 2u);
  // A negative size stays negative.
  auto cdt12 =
      ConvertirOctets(&ConvertirCahierDeTexteVLMAvant12, Octets(7, 0, {{3, 0xFF}, {4, 0xFF}, {5, 0xFF}, {6, 0xFF}}));
  EXPECT_EQ(+cdt12.TailleMaxDocJoint, -1);
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationCahierDeTexte, &cdt12), "TailleMaxDocJoint=4294967295");
  // A stored Boolean keeps its byte.
  auto net = ConvertirOctets(&ConvertirNetVLMAvant12, Octets(4, 0, {{2, 2}}));
  EXPECT_EQ(net.SaisirActualites.Octet, 2);
}

TEST(Type_NetAutorisationProfesseur, OctetsDuCahierDeTexte) {
  // The worked example of the layout note.
  const auto cdt = ConvertirOctets(&ConvertirCahierDeTexteVLMAvant11, {0x01, 0x00, 0x01, 0xEE, 0x88, 0x13, 0x00, 0x00});
  const uint8_t attendu[] = {0x01, 0x00, 0x01, 0x88, 0x13, 0x00, 0x00};
  ASSERT_EQ(sizeof cdt, sizeof attendu);
  EXPECT_EQ(std::memcmp(&cdt, attendu, sizeof attendu), 0);
}

TEST(Type_NetAutorisationProfesseur, LeB2iDevientLePilier4) {
  // VLMAvant12: SaisirB2i (66) True, the competence part's SaisirPilier4 (69 +
  // 4) False.
  auto b2i = ConvertirOctets(&ConvertirModeEnseignantVLMAvant12, Octets(86, 0, {{66, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationModeEnseignant, &b2i), "AutCompetence.SaisirPilier4 AccesExportICAL");
  // The part's own SaisirPilier4 is not used.
  auto pilier = ConvertirOctets(&ConvertirModeEnseignantVLMAvant12, Octets(86, 0, {{69 + 4, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationModeEnseignant, &pilier), "AccesExportICAL");
}

// Below 11 the language level (66) was the only competence entered: it gives
// the entry of competences and the language level, whatever the computing
// certificate (65) holds; the certificate alone gives no competence right.
TEST(Type_NetAutorisationProfesseur, AvantOnzeLeNiveauLangueSeul) {
  const struct {
    bool b2i;
    bool niveauA2;
    const char* vrais;
  } cas[] = {
      {false, false, "AutStage.LimiterSaisieEleves AccesExportICAL"},
      {true, false, "AutStage.LimiterSaisieEleves AccesExportICAL"},
      {false, true,
       "AutCompetence.SaisirCompetences AutCompetence.SaisirNiveauA2 AutStage.LimiterSaisieEleves AccesExportICAL"},
      {true, true,
       "AutCompetence.SaisirCompetences AutCompetence.SaisirNiveauA2 AutStage.LimiterSaisieEleves AccesExportICAL"},
  };
  for (const auto& c : cas) {
    auto avant11 = ConvertirOctets(&ConvertirModeEnseignantVLMAvant11,
                                   Octets(80, 0, {{65, uint8_t(c.b2i)}, {66, uint8_t(c.niveauA2)}}));
    EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationModeEnseignant, &avant11), c.vrais) << c.b2i << c.niveauA2;
  }
}

// Below 11 the entry of absences was that of the day (28): allowed one day
// back when set, not allowed and no day back when clear.
TEST(Type_NetAutorisationProfesseur, AvantOnzeLaSaisieDuJour) {
  auto jour = ConvertirOctets(&ConvertirModeEnseignantVLMAvant11, Octets(80, 0, {{28, 1}}));
  EXPECT_TRUE(jour.AutAbsence.AutoriserSaisie);
  EXPECT_EQ(+jour.AutAbsence.SaisieNbJoursAvant, 1u);
  auto sansJour = ConvertirOctets(&ConvertirModeEnseignantVLMAvant11, Octets(80, 1, {{28, 0}}));
  EXPECT_FALSE(sansJour.AutAbsence.AutoriserSaisie);
  EXPECT_EQ(+sansJour.AutAbsence.SaisieNbJoursAvant, 0u);
}

TEST(Type_NetAutorisationProfesseur, Tessarin) {
  const struct {
    const char* nom;
    std::function<TypeAutorisationTessarin(const std::vector<uint8_t>&)> convertir;
  } cas[] = {
      {"QELAvant20", [](const auto& o) { return ConvertirOctets(&ConvertirTessarinQELAvant20, o); }},
      {"VLMAvant12", [](const auto& o) { return ConvertirOctets(&ConvertirTessarinVLMAvant12, o); }},
      {"VLMAvant11", [](const auto& o) { return ConvertirOctets(&ConvertirTessarinVLMAvant11, o); }},
  };
  for (const auto& c : cas) {
    const TypeAutorisationTessarin tout = c.convertir(Octets(15, 1));
    EXPECT_EQ(ChampsFaux(&TypeInfo_TypeAutorisationTessarin, &tout), "") << c.nom;
    const TypeAutorisationTessarin un = c.convertir(Octets(15, 0, {{7, 1}, {8 + 6, 1}}));
    EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationTessarin, &un),
              "SaisirB2i AutProfPrincipal.AccesModeConseilDeClasse")
        << c.nom;
  }
}

TEST(Type_NetAutorisationProfesseur, Absences) {
  // VLMAvant12 keeps SaisieSimplifiee (18).
  auto a12 = ConvertirOctets(&ConvertirAbsenceVLMAvant12, Octets(19, 0, {{18, 1}, {11, 3}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationAbsence, &a12), "SaisieNbJoursAvant=3 SaisieSimplifiee");
  auto tout12 = ConvertirOctets(&ConvertirAbsenceVLMAvant12, Octets(19, 1));
  EXPECT_EQ(ChampsFaux(&TypeInfo_TypeAutorisationAbsence, &tout12),
            "SaisieExclusion SaisieAutrePunition SaisieAbsenceDemiPension");
  // VLMAvant11: the entry of the day becomes the entry, one day back.
  auto a11 = ConvertirOctets(&ConvertirAbsenceVLMAvant11, Octets(16, 0, {{12, 1}, {8, 5}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationAbsence, &a11),
            "NbSemainesApres=5 AutoriserSaisie SaisieNbJoursAvant=1");
  // Without the entry of the day: no entry and no day back.
  auto sansJour11 = ConvertirOctets(&ConvertirAbsenceVLMAvant11, Octets(16, 0, {{13, 1}, {4, 2}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationAbsence, &sansJour11),
            "NbSemainesAvant=2 AccederStatistiqueParClasse");
  auto tout11 = ConvertirOctets(&ConvertirAbsenceVLMAvant11, Octets(16, 1));
  EXPECT_EQ(ChampsFaux(&TypeInfo_TypeAutorisationAbsence, &tout11),
            "SaisieSimplifiee SaisieExclusion SaisieAutrePunition "
            "SaisieAbsenceDemiPension");
}

TEST(Type_NetAutorisationProfesseur, Stages) {
  const char* const kTout = "ConsulterStage LimiterConsultEleves LimiterSaisieClasse";
  // Only ConsulterStage set: the two limits follow it.
  auto q = ConvertirOctets(&ConvertirStageQELAvant20, Octets(12, 0, {{0, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationStage, &q), kTout);
  auto v12 = ConvertirOctets(&ConvertirStageVLMAvant12, Octets(8, 0, {{0, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationStage, &v12), kTout);
  auto v20 = ConvertirOctets(&ConvertirStageVLMAvant20, Octets(17, 0, {{0, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationStage, &v20), kTout);
  // VLMAvant20: its own two limits are not used.
  auto v20propres = ConvertirOctets(&ConvertirStageVLMAvant20, Octets(17, 1, {{0, 0}}));
  EXPECT_EQ(ChampsFaux(&TypeInfo_TypeAutorisationStage, &v20propres),
            "ConsulterStage LimiterConsultEleves LimiterSaisieClasse "
            "ModifierConvention");
  // VLMAvant11: the entry is limited to the teacher's pupils whatever the older
  // values.
  for (uint8_t octet : {0, 1}) {
    auto v11 = ConvertirOctets(&ConvertirStageVLMAvant11, Octets(8, octet));
    EXPECT_TRUE(v11.LimiterSaisieEleves) << int(octet);
    EXPECT_FALSE(v11.LimiterSaisieClasse) << int(octet);
    EXPECT_EQ(bool(v11.LimiterConsultEleves), octet == 1);
  }
  auto tout11 = ConvertirOctets(&ConvertirStageVLMAvant11, Octets(8, 1));
  EXPECT_EQ(ChampsFaux(&TypeInfo_TypeAutorisationStage, &tout11),
            "LimiterConsultClasse LimiterSaisieClasse AccesSession "
            "SaisieSession SaisieSuivi PublipostageConvention "
            "ModifierConvention PublipostageAbsence");
}

TEST(Type_NetAutorisationProfesseur, Competences) {
  // SaisirCompetences alone gives the personal pillar and the evaluations too.
  auto q = ConvertirOctets(&ConvertirCompetenceQELAvant20, Octets(11, 0, {{0, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationCompetence, &q),
            "SaisirCompetences SaisirPilierPerso SaisirEvaluations");
  // The QELAvant20 form's own personal pillar, grid and sub-items are not used.
  auto qPropres = ConvertirOctets(&ConvertirCompetenceQELAvant20, Octets(11, 0, {{8, 1}, {9, 1}, {10, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationCompetence, &qPropres), "");
  auto v = ConvertirOctets(&ConvertirCompetenceVLMAvant12, Octets(8, 1));
  EXPECT_EQ(ChampsFaux(&TypeInfo_TypeAutorisationCompetence, &v),
            "CreerGrille ModifierGrille ValiderItems ValiderCompetences "
            "AccesRecapitulatif AccesBilanClasse "
            "ValiderPalier AccesNonAttibue");
}

TEST(Type_NetAutorisationProfesseur, PartiesCopieesTellesQuelles) {
  auto p12 = ConvertirOctets(&ConvertirPunitionVLMAvant12, Octets(4, 0, {{1, 1}, {3, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationPunition, &p12), "SaisiePunitions AccesStatsPunitions");
  auto p11 = ConvertirOctets(&ConvertirPunitionVLMAvant11, Octets(4, 0, {{0, 1}, {2, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationPunition, &p11), "AccesPunitions CreerMotif");
  auto s12 = ConvertirOctets(&ConvertirSanctionVLMAvant12, Octets(3, 0, {{2, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationSanction, &s12), "AccesStatsSanctions");
  auto s11 = ConvertirOctets(&ConvertirSanctionVLMAvant11, Octets(3, 0, {{0, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationSanction, &s11), "AccesSanctions");
  auto n11 = ConvertirOctets(&ConvertirNetVLMAvant11, Octets(4, 0, {{3, 1}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationNet, &n11), "SaisirFournituresScolaires");
  auto cdt11 = ConvertirOctets(&ConvertirCahierDeTexteVLMAvant11, Octets(8, 0, {{1, 1}, {3, 9}, {4, 7}}));
  EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationCahierDeTexte, &cdt11), "ToutConsulter TailleMaxDocJoint=7");
  for (auto convertir :
       {+[](const std::vector<uint8_t>& o) { return ConvertirOctets(&ConvertirProfPrincipalQELAvant20, o); },
        +[](const std::vector<uint8_t>& o) { return ConvertirOctets(&ConvertirProfPrincipalVLMAvant12, o); },
        +[](const std::vector<uint8_t>& o) { return ConvertirOctets(&ConvertirProfPrincipalVLMAvant11, o); }}) {
    const auto pp = convertir(Octets(7, 0, {{0, 1}, {4, 1}}));
    EXPECT_EQ(ChampsVrais(&TypeInfo_TypeAutorisationProfPrincipal, &pp), "SaisieAppGenerale SaisieOrientation");
  }
}

}  // namespace

}  // namespace Type_NetAutorisationProfesseurTest
