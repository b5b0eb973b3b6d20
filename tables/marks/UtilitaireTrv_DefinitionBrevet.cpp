#include "tables/marks/UtilitaireTrv_DefinitionBrevet.h"

#include <iterator>

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "tables/common/RessourcesTablesReference.h"

void LeverIndiceBrevetHorsLimites(int32_t AIndice) {
  throw ERangeError(Format(LoadResString(rsBrevetIndiceHorsLimites), {AIndice}));
}

TypeDonneesEpreuve& TypeTableauEpreuveBrevet::operator()(TypeEnumereMetaMatiereBrevet AMetaMatiere,
                                                         TypeBrevet ABrevet) {
  const auto& constant = *this;
  return const_cast<TypeDonneesEpreuve&>(constant(AMetaMatiere, ABrevet));
}

const TypeDonneesEpreuve& TypeTableauEpreuveBrevet::operator()(TypeEnumereMetaMatiereBrevet AMetaMatiere,
                                                               TypeBrevet ABrevet) const {
  const auto metaMatiere = static_cast<int32_t>(AMetaMatiere);
  const auto brevet = static_cast<int32_t>(ABrevet);
  if (metaMatiere < 0 || metaMatiere >= cNombreMetaMatieresBrevet) LeverIndiceBrevetHorsLimites(metaMatiere);
  if (brevet < 0 || brevet >= cNombreBrevets) LeverIndiceBrevetHorsLimites(brevet);
  return Cellules[metaMatiere][brevet];
}

const TTableauConstantBrevet<TypeBrevet, TypeOrigineCreationExamenScolaire, cNombreBrevets> OriginesExamensBrevet{
    {OCES_Pre_BrevetSCLV2_LATIN,
     OCES_Pre_BrevetSCLV2_GREC,
     OCES_Pre_BrevetSCLV2_LANGUE,
     OCES_Pre_BrevetSCDPRO_LV2,
     OCES_Pre_BrevetSCDPRO_LANGUE,
     OCES_Pre_BrevetSP_LV1,
     OCES_Pre_BrevetSP_SCP,
     OCES_Pre_BrevetSPA,
     OCES_Pre_BrevetST,
     OCES_Pre_BrevetSTA,
     OCES_Pre_BrevetSCLV2_SANSOPTION,
     OCES_Pre_BrevetSCDPRO_SANSOPTION,
     OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
     OCES_Pre_BrevetSCDPRO_LATIN,
     OCES_Pre_BrevetSCDPRO_GREC,
     OCES_Pre_BrevetSPDPRO_LV1,
     OCES_Pre_BrevetSPDPRO_SCP,
     OCES_Pre_BrevetSTDPRO,
     OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS,
     OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS}};

const TTableauConstantBrevet<TypeEnumereMetaMatiereBrevet, TypeOrigineCreationMetaMatiere, cNombreMetaMatieresBrevet>
    OriginesMetaMatieresBrevet{{OCMM_Pre_Francais,
                                OCMM_Pre_Mathematiques,
                                OCMM_Pre_LV1,
                                OCMM_Pre_SVT,
                                OCMM_Pre_PhysiqueChimie,
                                OCMM_Pre_EPS,
                                OCMM_Pre_ArtsPlastiques,
                                OCMM_Pre_EducationMusicale,
                                OCMM_Pre_Technologie,
                                OCMM_Pre_LV2,
                                OCMM_Pre_Latin,
                                OCMM_Pre_Grec,
                                OCMM_Pre_LangueRegionale,
                                OCMM_Pre_HistoireGeographie,
                                OCMM_Pre_EducationCivique,
                                OCMM_Pre_SciencesPhysiques,
                                OCMM_Pre_VieSocialeEtPprofessionnelle,
                                OCMM_Pre_EducationArtistique,
                                OCMM_Pre_HistGeoEdCivique,
                                OCMM_Pre_EconomieFamillialeEtSociale,
                                OCMM_Pre_EducationSocioCulturelle,
                                OCMM_Pre_SciencesBiologiques,
                                OCMM_Pre_SectTechnAgricTert,
                                OCMM_Pre_DecouvProfession6H,
                                OCMM_Pre_DecouvProfession3H,
                                OCMM_Pre_VieScolaire,
                                OCMM_Pre_B2I,
                                OCMM_Pre_NiveauA2EnLangueEtrangere,
                                OCMM_Pre_NiveauA2EnLangueRegionale}};

const TTableauConstantBrevet<TypeEnumereMetaMatiereBrevet, const TResourceString*, cNombreMetaMatieresBrevet>
    LibellesMetaMatieresBrevet{{&rsBrevetLibelleMM_Francais,
                                &rsBrevetLibelleMM_Mathematiques,
                                &rsBrevetLibelleMM_LV1,
                                &rsBrevetLibelleMM_SVT,
                                &rsBrevetLibelleMM_Physique_Chimie,
                                &rsBrevetLibelleMM_EPS,
                                &rsBrevetLibelleMM_Arts_plastiques,
                                &rsBrevetLibelleMM_Education_musicale,
                                &rsBrevetLibelleMM_Technologie,
                                &rsBrevetLibelleMM_LV2,
                                &rsBrevetLibelleMM_Option_facultative_Latin,
                                &rsBrevetLibelleMM_Option_facultative_Grec,
                                &rsBrevetLibelleMM_Option_facultative_LangueRegionale,
                                &rsBrevetLibelleMM_Histoire_Geographie,
                                &rsBrevetLibelleMM_Education_civique,
                                &rsBrevetLibelleMM_Sciences_physiques,
                                &rsBrevetLibelleMM_Prevention_Sante_Environnement,
                                &rsBrevetLibelleMM_Education_artistique,
                                &rsBrevetLibelleMM_Hist_Geo_Ed_civique,
                                &rsBrevetLibelleMM_Economie_familiale_et_sociale,
                                &rsBrevetLibelleMM_Education_socioculturelle,
                                &rsBrevetLibelleMM_SPA_Techno_SciencesBio_SciencesPhys,
                                &rsBrevetLibelleMM_STA_Sect_techn_agricoles_tert,
                                &rsBrevetLibelleMM_Decouverte_Professionnelle_6h,
                                &rsBrevetLibelleMM_Decouverte_Professionnelle_3h,
                                &rsBrevetLibelleMM_Vie_Scolaire,
                                &rsBrevetLibelleMM_Socle_B2I,
                                &rsBrevetLibelleMM_Socle_Niveau_A2,
                                &rsBrevetLibelleMM_Socle_Niveau_A2_Langue_Regionale}};

const TTableauConstantBrevet<TypeEnumereMetaMatiereBrevet, const TResourceString*, cNombreMetaMatieresBrevet>
    LibellesLongsMetaMatieresBrevet{{&rsBrevetLibelleLongMM_Francais,
                                     &rsBrevetLibelleLongMM_Mathematiques,
                                     &rsBrevetLibelleLongMM_LV1,
                                     &rsBrevetLibelleLongMM_SVT,
                                     &rsBrevetLibelleLongMM_Physique_Chimie,
                                     &rsBrevetLibelleLongMM_EPS,
                                     &rsBrevetLibelleLongMM_Arts_plastiques,
                                     &rsBrevetLibelleLongMM_Education_musicale,
                                     &rsBrevetLibelleLongMM_Technologie,
                                     &rsBrevetLibelleLongMM_LV2,
                                     &rsBrevetLibelleLongMM_Option_facultative_Latin,
                                     &rsBrevetLibelleLongMM_Option_facultative_Grec,
                                     &rsBrevetLibelleLongMM_Option_facultative_LangueRegionale,
                                     &rsBrevetLibelleLongMM_Histoire_Geographie,
                                     &rsBrevetLibelleLongMM_Education_civique,
                                     &rsBrevetLibelleLongMM_Sciences_physiques,
                                     &rsBrevetLibelleLongMM_Prevention_Sante_Environnement,
                                     &rsBrevetLibelleLongMM_Education_artistique,
                                     &rsBrevetLibelleLongMM_Hist_Geo_Ed_civique,
                                     &rsBrevetLibelleLongMM_Economie_familiale_et_sociale,
                                     &rsBrevetLibelleLongMM_Education_socioculturelle,
                                     &rsBrevetLibelleLongMM_SPA_Techno_SciencesBio_SciencesPhys,
                                     &rsBrevetLibelleLongMM_STA_Sect_techn_agricoles_tert,
                                     &rsBrevetLibelleLongMM_Decouverte_Professionnelle_6h,
                                     &rsBrevetLibelleLongMM_Decouverte_Professionnelle_3h,
                                     &rsBrevetLibelleLongMM_Vie_Scolaire,
                                     &rsBrevetLibelleLongMM_Socle_B2I,
                                     &rsBrevetLibelleLongMM_Socle_Niveau_A2,
                                     &rsBrevetLibelleLongMM_Socle_Niveau_A2_Langue_Regionale}};

const TTableauConstantBrevet<TypeEnumereMetaMatiereBrevet, const char16_t*, cNombreMetaMatieresBrevet>
    CodesPiliersMetaMatieresBrevet{{u"LANGFRANC", u"MATH",  u"LVE-A2", u"MATH",   u"MATH",    u"AUTOINI",
                                    u"HUMAN",     u"HUMAN", u"INFCOM", u"LVE-A2", u"AUTOINI", u"AUTOINI",
                                    u"AUTOINI",   u"HUMAN", u"CIVIQ",  u"MATH",   u"CIVIQ",   u"HUMAN",
                                    u"HUMAN",     u"CIVIQ", u"CIVIQ",  u"MATH",   u"INFCOM",  u"AUTOINI",
                                    u"AUTOINI",   u"CIVIQ", u"INFCOM", u"LVE-A2", u"LVE-A2"}};

const TTableauConstantBrevet<TypeBrevet, const char16_t*, cNombreBrevets> SeriesBrevet{
    {u"SC-LV2", u"SC-LV2", u"SC-LV2", u"SC DP6", u"SC DP6", u"SP",     u"SP",     u"SPA",    u"ST",     u"STA",
     u"SC-LV2", u"SC DP6", u"SC-LV2", u"SC DP6", u"SC DP6", u"SP DP6", u"SP DP6", u"ST DP6", u"SC-LV2", u"SC DP6"}};

const TTableauConstantBrevet<TypeBrevet, const TResourceString*, cNombreBrevets> LibellesCourtsBrevet{
    {&rsBrevetLibelleCourt_SCLV2_LATIN,
     &rsBrevetLibelleCourt_SCLV2_GREC,
     &rsBrevetLibelleCourt_SCLV2_LANGUE,
     &rsBrevetLibelleCourt_SCDPRO_LV2,
     &rsBrevetLibelleCourt_SCDPRO_LANGUE,
     &rsBrevetLibelleCourt_SP_LV1,
     &rsBrevetLibelleCourt_SP_SCP,
     &rsBrevetLibelleCourt_SPA,
     &rsBrevetLibelleCourt_ST,
     &rsBrevetLibelleCourt_STA,
     &rsBrevetLibelleCourt_SCLV2_SANSOPTION,
     &rsBrevetLibelleCourt_SCDPRO_SANSOPTION,
     &rsBrevetLibelleCourt_SCLV2_DECOUVERTE_PROFESSIONNELLE,
     &rsBrevetLibelleCourt_SCDPRO_LATIN,
     &rsBrevetLibelleCourt_SCDPRO_GREC,
     &rsBrevetLibelleCourt_SPDPRO_LV1,
     &rsBrevetLibelleCourt_SPDPRO_SCP,
     &rsBrevetLibelleCourt_STDPRO,
     &rsBrevetLibelleCourt_SCLV2_HISTOIRE_DES_ARTS,
     &rsBrevetLibelleCourt_SCDPRO_HISTOIRE_DES_ARTS}};

const TTableauConstantBrevet<TypeBrevet, const TResourceString*, cNombreBrevets> LibellesLongsBrevet{
    {&rsBrevetLibelleLong_SCLV2_LATIN,
     &rsBrevetLibelleLong_SCLV2_GREC,
     &rsBrevetLibelleLong_SCLV2_LANGUE,
     &rsBrevetLibelleLong_SCDPRO_LV2,
     &rsBrevetLibelleLong_SCDPRO_LANGUE,
     &rsBrevetLibelleLong_SP_LV1,
     &rsBrevetLibelleLong_SP_SCP,
     &rsBrevetLibelleLong_SPA,
     &rsBrevetLibelleLong_ST,
     &rsBrevetLibelleLong_STA,
     &rsBrevetLibelleLong_SCLV2_SANSOPTION,
     &rsBrevetLibelleLong_SCDPRO_SANSOPTION,
     &rsBrevetLibelleLong_SCLV2_DECOUVERTE_PROFESSIONNELLE,
     &rsBrevetLibelleLong_SCDPRO_LATIN,
     &rsBrevetLibelleLong_SCDPRO_GREC,
     &rsBrevetLibelleLong_SPDPRO_LV1,
     &rsBrevetLibelleLong_SPDPRO_SCP,
     &rsBrevetLibelleLong_STDPRO,
     &rsBrevetLibelleLong_SCLV2_HISTOIRE_DES_ARTS,
     &rsBrevetLibelleLong_SCDPRO_HISTOIRE_DES_ARTS}};

const TTableauConstantBrevet<TypeBrevet, const TResourceString*, cNombreBrevets> LibellesOptionsBrevet{
    {&rsBrevetLibelleOption_SCLV2_LATIN,
     &rsBrevetLibelleOption_SCLV2_GREC,
     &rsBrevetLibelleOption_SCLV2_LANGUE,
     &rsBrevetLibelleOption_SCDPRO_LV2,
     &rsBrevetLibelleOption_SCDPRO_LANGUE,
     &rsBrevetLibelleOption_SP_LV1,
     &rsBrevetLibelleOption_SP_SCP,
     nullptr,
     nullptr,
     nullptr,
     &rsBrevetLibelleOption_SCLV2_SANSOPTION,
     &rsBrevetLibelleOption_SCDPRO_SANSOPTION,
     &rsBrevetLibelleOption_SCLV2_DECOUVERTE_PROFESSIONNELLE,
     &rsBrevetLibelleOption_SCDPRO_LATIN,
     &rsBrevetLibelleOption_SCDPRO_GREC,
     &rsBrevetLibelleOption_SPDPRO_LV1,
     &rsBrevetLibelleOption_SPDPRO_SCP,
     nullptr,
     &rsBrevetLibelleOption_SCLV2_HISTOIRE_DES_ARTS,
     &rsBrevetLibelleOption_SCDPRO_HISTOIRE_DES_ARTS}};

namespace {

// One paper as the definition lists it; its order is its position in its
// series' list.
struct TEpreuveDefinie {
  TypeEnumereMetaMatiereBrevet MetaMatiere;
  const char16_t* Code;
  TypeNote Coefficient;
  bool Facultatif;
  bool NonCalculee;
  bool DansSocle;
};

struct TSerieDefinie {
  TypeBrevet Brevet;
  const TEpreuveDefinie* Epreuves;
  int32_t NbEpreuves;
};

using M = TypeEnumereMetaMatiereBrevet;
constexpr TypeNote cCoef1 = 256;
constexpr TypeNote cCoef2 = 512;
constexpr TypeNote cCoef3 = 768;

constexpr TEpreuveDefinie kEpreuvesSCLV2_LATIN[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::SVT, u"104", cCoef1, false, false, false},
    {M::Physique_Chimie, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Arts_plastiques, u"107", cCoef1, false, false, false},
    {M::Education_musicale, u"108", cCoef1, false, false, false},
    {M::Technologie, u"109", cCoef1, false, false, false},
    {M::LV2, u"110", cCoef1, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Option_facultative_Latin, u"113", cCoef1, true, false, false},
    {M::Histoire_Geographie, u"121", cCoef1, false, true, false},
    {M::Education_civique, u"122", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSCLV2_GREC[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::SVT, u"104", cCoef1, false, false, false},
    {M::Physique_Chimie, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Arts_plastiques, u"107", cCoef1, false, false, false},
    {M::Education_musicale, u"108", cCoef1, false, false, false},
    {M::Technologie, u"109", cCoef1, false, false, false},
    {M::LV2, u"110", cCoef1, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Option_facultative_Grec, u"113", cCoef1, true, false, false},
    {M::Histoire_Geographie, u"121", cCoef1, false, true, false},
    {M::Education_civique, u"122", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSCLV2_LANGUE[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::SVT, u"104", cCoef1, false, false, false},
    {M::Physique_Chimie, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Arts_plastiques, u"107", cCoef1, false, false, false},
    {M::Education_musicale, u"108", cCoef1, false, false, false},
    {M::Technologie, u"109", cCoef1, false, false, false},
    {M::LV2, u"110", cCoef1, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Option_facultative_LangueRegionale, u"113", cCoef1, true, false, false},
    {M::Histoire_Geographie, u"121", cCoef1, false, true, false},
    {M::Education_civique, u"122", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSCDPRO_LV2[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::SVT, u"104", cCoef1, false, false, false},
    {M::Physique_Chimie, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Arts_plastiques, u"107", cCoef1, false, false, false},
    {M::Education_musicale, u"108", cCoef1, false, false, false},
    {M::Technologie, u"109", cCoef1, false, false, false},
    {M::Decouverte_Professionnelle_6h, u"110", cCoef2, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::LV2, u"113", cCoef1, true, false, false},
    {M::Histoire_Geographie, u"121", cCoef1, false, true, false},
    {M::Education_civique, u"122", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSCDPRO_LANGUE[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::SVT, u"104", cCoef1, false, false, false},
    {M::Physique_Chimie, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Arts_plastiques, u"107", cCoef1, false, false, false},
    {M::Education_musicale, u"108", cCoef1, false, false, false},
    {M::Technologie, u"109", cCoef1, false, false, false},
    {M::Decouverte_Professionnelle_6h, u"110", cCoef2, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::LV2, u"113", cCoef1, true, false, false},
    {M::Histoire_Geographie, u"121", cCoef1, false, true, false},
    {M::Education_civique, u"122", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSP_LV1[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::Prevention_Sante_Environnement, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Education_artistique, u"107", cCoef1, false, false, false},
    {M::Technologie, u"108", cCoef3, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Hist_Geo_Ed_civique, u"121", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSP_SCP[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::Sciences_physiques, u"104", cCoef1, false, false, false},
    {M::Prevention_Sante_Environnement, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Education_artistique, u"107", cCoef1, false, false, false},
    {M::Technologie, u"108", cCoef3, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Hist_Geo_Ed_civique, u"121", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSPA[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::Economie_familiale_et_sociale, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Education_socioculturelle, u"107", cCoef1, false, false, false},
    {M::SPA_Techno_SciencesBio_SciencesPhys, u"109", cCoef3, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Hist_Geo_Ed_civique, u"121", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesST[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::Sciences_physiques, u"104", cCoef1, false, false, false},
    {M::Economie_familiale_et_sociale, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Education_artistique, u"107", cCoef1, false, false, false},
    {M::Technologie, u"108", cCoef2, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Hist_Geo_Ed_civique, u"121", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSTA[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::Sciences_physiques, u"104", cCoef1, false, false, false},
    {M::Economie_familiale_et_sociale, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Education_socioculturelle, u"107", cCoef1, false, false, false},
    {M::STA_Sect_techn_agricoles_tert, u"109", cCoef2, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Hist_Geo_Ed_civique, u"121", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSCLV2_SANSOPTION[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::SVT, u"104", cCoef1, false, false, false},
    {M::Physique_Chimie, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Arts_plastiques, u"107", cCoef1, false, false, false},
    {M::Education_musicale, u"108", cCoef1, false, false, false},
    {M::Technologie, u"109", cCoef1, false, false, false},
    {M::LV2, u"110", cCoef1, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Histoire_Geographie, u"121", cCoef1, false, true, false},
    {M::Education_civique, u"122", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSCDPRO_SANSOPTION[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::SVT, u"104", cCoef1, false, false, false},
    {M::Physique_Chimie, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Arts_plastiques, u"107", cCoef1, false, false, false},
    {M::Education_musicale, u"108", cCoef1, false, false, false},
    {M::Technologie, u"109", cCoef1, false, false, false},
    {M::Decouverte_Professionnelle_6h, u"110", cCoef2, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Histoire_Geographie, u"121", cCoef1, false, true, false},
    {M::Education_civique, u"122", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSCLV2_DECOUVERTE_PROFESSIONNELLE[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::SVT, u"104", cCoef1, false, false, false},
    {M::Physique_Chimie, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Arts_plastiques, u"107", cCoef1, false, false, false},
    {M::Education_musicale, u"108", cCoef1, false, false, false},
    {M::Technologie, u"109", cCoef1, false, false, false},
    {M::LV2, u"110", cCoef1, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Decouverte_Professionnelle_3h, u"113", cCoef1, true, false, false},
    {M::Histoire_Geographie, u"121", cCoef1, false, true, false},
    {M::Education_civique, u"122", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSCDPRO_LATIN[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::SVT, u"104", cCoef1, false, false, false},
    {M::Physique_Chimie, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Arts_plastiques, u"107", cCoef1, false, false, false},
    {M::Education_musicale, u"108", cCoef1, false, false, false},
    {M::Technologie, u"109", cCoef1, false, false, false},
    {M::Decouverte_Professionnelle_6h, u"110", cCoef2, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Option_facultative_Latin, u"113", cCoef1, true, false, false},
    {M::Histoire_Geographie, u"121", cCoef1, false, true, false},
    {M::Education_civique, u"122", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSCDPRO_GREC[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::SVT, u"104", cCoef1, false, false, false},
    {M::Physique_Chimie, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Arts_plastiques, u"107", cCoef1, false, false, false},
    {M::Education_musicale, u"108", cCoef1, false, false, false},
    {M::Technologie, u"109", cCoef1, false, false, false},
    {M::Decouverte_Professionnelle_6h, u"110", cCoef2, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Option_facultative_Grec, u"113", cCoef1, true, false, false},
    {M::Histoire_Geographie, u"121", cCoef1, false, true, false},
    {M::Education_civique, u"122", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSPDPRO_LV1[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::Prevention_Sante_Environnement, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Education_artistique, u"107", cCoef1, false, false, false},
    {M::Technologie, u"108", cCoef2, false, false, false},
    {M::Decouverte_Professionnelle_6h, u"111", cCoef3, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Hist_Geo_Ed_civique, u"121", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSPDPRO_SCP[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::Sciences_physiques, u"104", cCoef1, false, false, false},
    {M::Prevention_Sante_Environnement, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Education_artistique, u"107", cCoef1, false, false, false},
    {M::Technologie, u"108", cCoef2, false, false, false},
    {M::Decouverte_Professionnelle_6h, u"111", cCoef3, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Hist_Geo_Ed_civique, u"121", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};
constexpr TEpreuveDefinie kEpreuvesSTDPRO[] = {
    {M::Francais, u"101", cCoef1, false, false, false},
    {M::Mathematiques, u"102", cCoef1, false, false, false},
    {M::LV1, u"103", cCoef1, false, false, false},
    {M::Sciences_physiques, u"104", cCoef1, false, false, false},
    {M::Economie_familiale_et_sociale, u"105", cCoef1, false, false, false},
    {M::EPS, u"106", cCoef1, false, false, false},
    {M::Education_artistique, u"107", cCoef1, false, false, false},
    {M::Technologie, u"108", cCoef1, false, false, false},
    {M::Decouverte_Professionnelle_6h, u"110", cCoef2, false, false, false},
    {M::Vie_Scolaire, u"112", cCoef1, false, false, false},
    {M::Hist_Geo_Ed_civique, u"121", cCoef1, false, true, false},
    {M::Socle_Niveau_A2_Langue_Regionale, u"130", cCoef1, false, true, true},
};

// The two history-of-arts series have no paper in the definition.
const TSerieDefinie kSeriesDefinies[] = {
    {BrevetSCLV2_LATIN, kEpreuvesSCLV2_LATIN, static_cast<int32_t>(std::size(kEpreuvesSCLV2_LATIN))},
    {BrevetSCLV2_GREC, kEpreuvesSCLV2_GREC, static_cast<int32_t>(std::size(kEpreuvesSCLV2_GREC))},
    {BrevetSCLV2_LANGUE, kEpreuvesSCLV2_LANGUE, static_cast<int32_t>(std::size(kEpreuvesSCLV2_LANGUE))},
    {BrevetSCDPRO_LV2, kEpreuvesSCDPRO_LV2, static_cast<int32_t>(std::size(kEpreuvesSCDPRO_LV2))},
    {BrevetSCDPRO_LANGUE, kEpreuvesSCDPRO_LANGUE, static_cast<int32_t>(std::size(kEpreuvesSCDPRO_LANGUE))},
    {BrevetSP_LV1, kEpreuvesSP_LV1, static_cast<int32_t>(std::size(kEpreuvesSP_LV1))},
    {BrevetSP_SCP, kEpreuvesSP_SCP, static_cast<int32_t>(std::size(kEpreuvesSP_SCP))},
    {BrevetSPA, kEpreuvesSPA, static_cast<int32_t>(std::size(kEpreuvesSPA))},
    {BrevetST, kEpreuvesST, static_cast<int32_t>(std::size(kEpreuvesST))},
    {BrevetSTA, kEpreuvesSTA, static_cast<int32_t>(std::size(kEpreuvesSTA))},
    {BrevetSCLV2_SANSOPTION, kEpreuvesSCLV2_SANSOPTION, static_cast<int32_t>(std::size(kEpreuvesSCLV2_SANSOPTION))},
    {BrevetSCDPRO_SANSOPTION, kEpreuvesSCDPRO_SANSOPTION, static_cast<int32_t>(std::size(kEpreuvesSCDPRO_SANSOPTION))},
    {BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, kEpreuvesSCLV2_DECOUVERTE_PROFESSIONNELLE,
     static_cast<int32_t>(std::size(kEpreuvesSCLV2_DECOUVERTE_PROFESSIONNELLE))},
    {BrevetSCDPRO_LATIN, kEpreuvesSCDPRO_LATIN, static_cast<int32_t>(std::size(kEpreuvesSCDPRO_LATIN))},
    {BrevetSCDPRO_GREC, kEpreuvesSCDPRO_GREC, static_cast<int32_t>(std::size(kEpreuvesSCDPRO_GREC))},
    {BrevetSPDPRO_LV1, kEpreuvesSPDPRO_LV1, static_cast<int32_t>(std::size(kEpreuvesSPDPRO_LV1))},
    {BrevetSPDPRO_SCP, kEpreuvesSPDPRO_SCP, static_cast<int32_t>(std::size(kEpreuvesSPDPRO_SCP))},
    {BrevetSTDPRO, kEpreuvesSTDPRO, static_cast<int32_t>(std::size(kEpreuvesSTDPRO))},
};

Chaine TexteDe(const TResourceString* AEntree) { return AEntree != nullptr ? LoadResString(*AEntree) : Chaine(); }

}  // namespace

void TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableauEpreuvesBrevet) {
  for (auto& ligne : ATableauEpreuvesBrevet.Cellules)
    for (auto& cellule : ligne) cellule = TypeDonneesEpreuve{0, Chaine(), cCoef1, false, false, false};
  for (const TSerieDefinie& serie : kSeriesDefinies) {
    for (int32_t i = 0; i < serie.NbEpreuves; ++i) {
      const TEpreuveDefinie& epreuve = serie.Epreuves[i];
      TypeDonneesEpreuve& cellule = ATableauEpreuvesBrevet(epreuve.MetaMatiere, serie.Brevet);
      cellule.Ordre = static_cast<uint32_t>(i + 1);
      cellule.Code = epreuve.Code;
      cellule.Coefficient = epreuve.Coefficient;
      cellule.Facultatif = epreuve.Facultatif;
      cellule.NonCalculee = epreuve.NonCalculee;
      cellule.DansSocle = epreuve.DansSocle;
    }
  }
}

Chaine TUtilitaireDefinitionBrevet::LibelleMetaMatiere(TypeEnumereMetaMatiereBrevet AMetaMatiere) {
  return TexteDe(LibellesMetaMatieresBrevet[AMetaMatiere]);
}

Chaine TUtilitaireDefinitionBrevet::LibelleLongMetaMatiere(TypeEnumereMetaMatiereBrevet AMetaMatiere) {
  return TexteDe(LibellesLongsMetaMatieresBrevet[AMetaMatiere]);
}

Chaine TUtilitaireDefinitionBrevet::LibelleCourt(TypeBrevet ABrevet) { return TexteDe(LibellesCourtsBrevet[ABrevet]); }

Chaine TUtilitaireDefinitionBrevet::LibelleLong(TypeBrevet ABrevet) { return TexteDe(LibellesLongsBrevet[ABrevet]); }

Chaine TUtilitaireDefinitionBrevet::LibelleOption(TypeBrevet ABrevet) {
  return TexteDe(LibellesOptionsBrevet[ABrevet]);
}
