// The national exam definition: the papers of each series after
// InitialiserEpreuvesBrevets, the cells it resets, and the constant tables
// of origins, codes and labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "tables/marks/UtilitaireTrv_DefinitionBrevet.h"

namespace UtilitaireTrv_DefinitionBrevetTest {

namespace {

using M = TypeEnumereMetaMatiereBrevet;

// Every cell of the array, filled once.
class UtilitaireTrv_DefinitionBrevetTableau : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Tableau = new TypeTableauEpreuveBrevet();
    TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(*Tableau);
  }
  static void TearDownTestSuite() {
    delete Tableau;
    Tableau = nullptr;
  }
  static TypeTableauEpreuveBrevet* Tableau;
};
TypeTableauEpreuveBrevet* UtilitaireTrv_DefinitionBrevetTableau::Tableau = nullptr;

bool EstHistoireDesArts(TypeBrevet ABrevet) {
  return ABrevet == BrevetSCLV2_HISTOIRE_DES_ARTS || ABrevet == BrevetSCDPRO_HISTOIRE_DES_ARTS;
}

TEST_F(UtilitaireTrv_DefinitionBrevetTableau, CellulesChoisies) {
  struct Cas {
    M MetaMatiere;
    TypeBrevet Brevet;
    uint32_t Ordre;
    const char* Code;
    TypeNote Coefficient;
    bool Facultatif, NonCalculee, DansSocle;
  };
  const Cas kCas[] = {
      {M::Technologie, BrevetSP_LV1, 7, "108", 768, false, false, false},
      {M::LV1, BrevetSP_SCP, 0, "", 256, false, false, false},
      {M::Sciences_physiques, BrevetSP_SCP, 3, "104", 256, false, false, false},
      {M::Option_facultative_Latin, BrevetSCLV2_LATIN, 12, "113", 256, true, false, false},
      {M::Histoire_Geographie, BrevetSCLV2_LATIN, 13, "121", 256, false, true, false},
      {M::Education_civique, BrevetSCDPRO_GREC, 14, "122", 256, false, true, false},
      {M::Decouverte_Professionnelle_6h, BrevetSCDPRO_LV2, 10, "110", 512, false, false, false},
      {M::LV2, BrevetSCDPRO_LANGUE, 12, "113", 256, true, false, false},
      {M::Decouverte_Professionnelle_6h, BrevetSPDPRO_SCP, 8, "111", 768, false, false, false},
      {M::Technologie, BrevetSPDPRO_LV1, 7, "108", 512, false, false, false},
      {M::SPA_Techno_SciencesBio_SciencesPhys, BrevetSPA, 7, "109", 768, false, false, false},
      {M::STA_Sect_techn_agricoles_tert, BrevetSTA, 8, "109", 512, false, false, false},
      {M::Hist_Geo_Ed_civique, BrevetST, 10, "121", 256, false, true, false},
      {M::Decouverte_Professionnelle_6h, BrevetSTDPRO, 9, "110", 512, false, false, false},
      {M::Decouverte_Professionnelle_3h, BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, 12, "113", 256, true, false, false},
      {M::Socle_Niveau_A2_Langue_Regionale, BrevetSTDPRO, 12, "130", 256, false, true, true},
      {M::Vie_Scolaire, BrevetSCLV2_SANSOPTION, 11, "112", 256, false, false, false},
      {M::Histoire_Geographie, BrevetSCLV2_SANSOPTION, 12, "121", 256, false, true, false},
      {M::Option_facultative_Latin, BrevetSCLV2_GREC, 0, "", 256, false, false, false},
  };
  for (const Cas& c : kCas) {
    const TypeDonneesEpreuve& cellule = (*Tableau)(c.MetaMatiere, c.Brevet);
    const std::string nom = std::to_string(static_cast<int>(c.MetaMatiere)) + "/" + std::to_string(c.Brevet);
    EXPECT_EQ(cellule.Ordre, c.Ordre) << nom;
    EXPECT_EQ(VersUtf8(cellule.Code), c.Code) << nom;
    EXPECT_EQ(cellule.Coefficient, c.Coefficient) << nom;
    EXPECT_EQ(static_cast<bool>(cellule.Facultatif), c.Facultatif) << nom;
    EXPECT_EQ(static_cast<bool>(cellule.NonCalculee), c.NonCalculee) << nom;
    EXPECT_EQ(static_cast<bool>(cellule.DansSocle), c.DansSocle) << nom;
  }
}

TEST_F(UtilitaireTrv_DefinitionBrevetTableau, FrancaisPremierEtHistoireDesArtsSansEpreuve) {
  for (int32_t b = 0; b < cNombreBrevets; ++b) {
    const auto brevet = static_cast<TypeBrevet>(b);
    const TypeDonneesEpreuve& francais = (*Tableau)(M::Francais, brevet);
    if (EstHistoireDesArts(brevet)) {
      for (int32_t m = 0; m < cNombreMetaMatieresBrevet; ++m) {
        const TypeDonneesEpreuve& cellule = (*Tableau)(static_cast<M>(m), brevet);
        EXPECT_TRUE(cellule.Code.empty()) << b << "/" << m;
        EXPECT_EQ(cellule.Ordre, 0u) << b << "/" << m;
      }
    } else {
      EXPECT_EQ(francais.Ordre, 1u) << b;
      EXPECT_EQ(VersUtf8(francais.Code), "101") << b;
    }
  }
}

TEST_F(UtilitaireTrv_DefinitionBrevetTableau, SocleA2LangueRegionaleEnDernier) {
  for (int32_t b = 0; b < cNombreBrevets; ++b) {
    const auto brevet = static_cast<TypeBrevet>(b);
    if (EstHistoireDesArts(brevet)) continue;
    uint32_t dernier = 0;
    for (int32_t m = 0; m < cNombreMetaMatieresBrevet; ++m) {
      const TypeDonneesEpreuve& cellule = (*Tableau)(static_cast<M>(m), brevet);
      if (!cellule.Code.empty()) dernier = std::max(dernier, cellule.Ordre);
    }
    const TypeDonneesEpreuve& socle = (*Tableau)(M::Socle_Niveau_A2_Langue_Regionale, brevet);
    EXPECT_EQ(VersUtf8(socle.Code), "130") << b;
    EXPECT_EQ(socle.Ordre, dernier) << b;
    EXPECT_TRUE(socle.NonCalculee) << b;
    EXPECT_TRUE(socle.DansSocle) << b;
  }
}

TEST_F(UtilitaireTrv_DefinitionBrevetTableau, EpreuvesParSerieEtCellulesRemisesAZero) {
  // Papers per series in TypeBrevet order.
  const int32_t kNbEpreuves[cNombreBrevets] = {15, 15, 15, 15, 15, 10, 10, 10, 11, 11,
                                               14, 14, 15, 15, 15, 11, 11, 12, 0,  0};
  int32_t total = 0;
  for (int32_t b = 0; b < cNombreBrevets; ++b) {
    int32_t nb = 0;
    std::vector<bool> ordres(cNombreMetaMatieresBrevet + 1, false);
    for (int32_t m = 0; m < cNombreMetaMatieresBrevet; ++m) {
      const TypeDonneesEpreuve& cellule = (*Tableau)(static_cast<M>(m), static_cast<TypeBrevet>(b));
      if (cellule.Code.empty()) {
        EXPECT_EQ(cellule.Ordre, 0u);
        EXPECT_EQ(cellule.Coefficient, 256);
        EXPECT_FALSE(cellule.Facultatif || cellule.NonCalculee || cellule.DansSocle);
        continue;
      }
      ++nb;
      ASSERT_GE(cellule.Ordre, 1u);
      ASSERT_LE(cellule.Ordre, static_cast<uint32_t>(cNombreMetaMatieresBrevet));
      EXPECT_FALSE(ordres[cellule.Ordre]) << "order repeated in series " << b;
      ordres[cellule.Ordre] = true;
    }
    EXPECT_EQ(nb, kNbEpreuves[b]) << b;
    total += nb;
  }
  EXPECT_EQ(total, 234);
  for (int32_t b = 0; b < cNombreBrevets; ++b) {
    EXPECT_TRUE((*Tableau)(M::Socle_B2I, static_cast<TypeBrevet>(b)).Code.empty());
    EXPECT_TRUE((*Tableau)(M::Socle_Niveau_A2, static_cast<TypeBrevet>(b)).Code.empty());
  }
}

TEST(UtilitaireTrv_DefinitionBrevet, ReinitialiseUnTableauDejaRempli) {
  TypeTableauEpreuveBrevet tableau;
  for (auto& ligne : tableau.Cellules)
    for (auto& cellule : ligne) cellule = TypeDonneesEpreuve{9, u"999", 1, true, true, true};
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(tableau);
  const TypeDonneesEpreuve& vide = tableau(M::LV1, BrevetSP_SCP);
  EXPECT_EQ(vide.Ordre, 0u);
  EXPECT_TRUE(vide.Code.empty());
  EXPECT_EQ(vide.Coefficient, 256);
  EXPECT_FALSE(vide.Facultatif || vide.NonCalculee || vide.DansSocle);
  const TypeDonneesEpreuve& maths = tableau(M::Mathematiques, BrevetST);
  EXPECT_EQ(maths.Ordre, 2u);
  EXPECT_EQ(maths.Coefficient, 256);
  EXPECT_FALSE(maths.Facultatif || maths.NonCalculee || maths.DansSocle);
}

TEST(UtilitaireTrv_DefinitionBrevet, IndicesHorsLimites) {
  TypeTableauEpreuveBrevet tableau;
  EXPECT_THROW(tableau(static_cast<M>(29), BrevetST), ERangeError);
  EXPECT_THROW(tableau(M::Francais, static_cast<TypeBrevet>(20)), ERangeError);
  EXPECT_THROW(SeriesBrevet[static_cast<TypeBrevet>(200)], ERangeError);
  EXPECT_THROW(OriginesMetaMatieresBrevet[static_cast<M>(29)], ERangeError);
}

TEST(UtilitaireTrv_DefinitionBrevet, OriginesALaPositionPlusUn) {
  for (int32_t b = 0; b < cNombreBrevets; ++b)
    EXPECT_EQ(static_cast<int32_t>(OriginesExamensBrevet[static_cast<TypeBrevet>(b)]), b + 1);
  for (int32_t m = 0; m < cNombreMetaMatieresBrevet; ++m)
    EXPECT_EQ(static_cast<int32_t>(OriginesMetaMatieresBrevet[static_cast<M>(m)]), m + 1);
  EXPECT_EQ(OriginesExamensBrevet[BrevetSCDPRO_HISTOIRE_DES_ARTS], OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS);
  EXPECT_EQ(OriginesMetaMatieresBrevet[M::Prevention_Sante_Environnement], OCMM_Pre_VieSocialeEtPprofessionnelle);
  EXPECT_EQ(OriginesMetaMatieresBrevet[M::Socle_Niveau_A2_Langue_Regionale], OCMM_Pre_NiveauA2EnLangueRegionale);
}

TEST(UtilitaireTrv_DefinitionBrevet, LibellesEtCodesDesMetaMatieres) {
  struct Cas {
    M MetaMatiere;
    const char* Libelle;
    const char* LibelleLong;
    const char* Pilier;
  };
  const Cas kCas[] = {
      {M::Francais, "FRANCAIS", "FRANCAIS", "LANGFRANC"},
      {M::LV1, "LV1", "PREMIERE LANGUE VIVANTE", "LVE-A2"},
      {M::Hist_Geo_Ed_civique, "HIST-GEO-ED.CIVIQUE", "HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE", "HUMAN"},
      {M::STA_Sect_techn_agricoles_tert, "SECT.TECHN.AGRIC.TERT.",
       "TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES", "INFCOM"},
      {M::Decouverte_Professionnelle_3h, "DECOUV. PROFESSION. 3H", "OPTION FACULTATIVE", "AUTOINI"},
      {M::Socle_Niveau_A2, "NIVEAU A2 EN LANGUE ETRANGERE", "NIVEAU A2 EN LANGUE", "LVE-A2"},
  };
  for (const Cas& c : kCas) {
    EXPECT_EQ(VersUtf8(TUtilitaireDefinitionBrevet::LibelleMetaMatiere(c.MetaMatiere)), c.Libelle);
    EXPECT_EQ(VersUtf8(LoadResString(*LibellesMetaMatieresBrevet[c.MetaMatiere])), c.Libelle);
    EXPECT_EQ(VersUtf8(TUtilitaireDefinitionBrevet::LibelleLongMetaMatiere(c.MetaMatiere)), c.LibelleLong);
    EXPECT_EQ(VersUtf8(CodesPiliersMetaMatieresBrevet[c.MetaMatiere]), c.Pilier);
  }
}

TEST(UtilitaireTrv_DefinitionBrevet, CodesEtLibellesDesSeries) {
  struct Cas {
    TypeBrevet Brevet;
    const char* Serie;
    const char* Court;
    const char* Long;
    const char* Option;
  };
  const Cas kCas[] = {
      {BrevetSCLV2_LATIN, "SC-LV2", "collège option LV2", "collège, option LV2, option facultative Latin",
       "Option facultative Latin"},
      {BrevetSP_LV1, "SP", "professionnelle sans option", "professionnelle LV1 sans option ",
       "Candidat inscrit en LV1"},
      {BrevetSPA, "SPA", "professionnelle, option agricole", "professionnelle, option agricole", ""},
      {BrevetSPDPRO_SCP, "SP DP6", "professionnelle, option découverte professionnelle",
       "professionnelle Sciences Physiques option découverte professionnelle", "Candidat inscrit en Sc. Physiques"},
      {BrevetSTDPRO, "ST DP6", "technologique, option découverte professionnelle",
       "technologique, option découverte professionnelle", ""},
      {BrevetSCDPRO_HISTOIRE_DES_ARTS, "SC DP6", "collège option découverte professionnelle",
       "collège, option découverte professionnelle, option facultative Histoire des Arts",
       "Option facultative Histoire des Arts"},
  };
  for (const Cas& c : kCas) {
    EXPECT_EQ(VersUtf8(SeriesBrevet[c.Brevet]), c.Serie);
    EXPECT_EQ(VersUtf8(TUtilitaireDefinitionBrevet::LibelleCourt(c.Brevet)), c.Court);
    EXPECT_EQ(VersUtf8(TUtilitaireDefinitionBrevet::LibelleLong(c.Brevet)), c.Long);
    EXPECT_EQ(VersUtf8(TUtilitaireDefinitionBrevet::LibelleOption(c.Brevet)), c.Option);
  }
  EXPECT_EQ(LibellesOptionsBrevet[BrevetST], nullptr);
  EXPECT_NE(LibellesOptionsBrevet[BrevetSCLV2_SANSOPTION], nullptr);
}

}  // namespace

}  // namespace UtilitaireTrv_DefinitionBrevetTest
