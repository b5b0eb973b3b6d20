#pragma once
// The meta-subjects: what groups subjects across levels (French,
// mathematics, first modern language...), each optionally attached to a
// competence pillar. Thirty are built in, recognised by their origin (1 to
// 30) and kept unique by it; only the meta-subjects made by users may be
// modified or deleted. Labels are unique. Colours are 32-bit colour values
// (red in the low byte, then green, then blue). Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"

class TXiPilierDeCompetence;

enum TypeOrigineCreationMetaMatiere : uint8_t {
  OCMM_Utilisateur,
  OCMM_Pre_Francais,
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
  OCMM_Pre_NiveauA2EnLangueRegionale,
  OCMM_Pre_HistoireDesArts,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationMetaMatiere, u"OCMM_Utilisateur", u"OCMM_Pre_Francais",
                        u"OCMM_Pre_Mathematiques", u"OCMM_Pre_LV1", u"OCMM_Pre_SVT", u"OCMM_Pre_PhysiqueChimie",
                        u"OCMM_Pre_EPS", u"OCMM_Pre_ArtsPlastiques", u"OCMM_Pre_EducationMusicale",
                        u"OCMM_Pre_Technologie", u"OCMM_Pre_LV2", u"OCMM_Pre_Latin", u"OCMM_Pre_Grec",
                        u"OCMM_Pre_LangueRegionale", u"OCMM_Pre_HistoireGeographie", u"OCMM_Pre_EducationCivique",
                        u"OCMM_Pre_SciencesPhysiques", u"OCMM_Pre_VieSocialeEtPprofessionnelle",
                        u"OCMM_Pre_EducationArtistique", u"OCMM_Pre_HistGeoEdCivique",
                        u"OCMM_Pre_EconomieFamillialeEtSociale", u"OCMM_Pre_EducationSocioCulturelle",
                        u"OCMM_Pre_SciencesBiologiques", u"OCMM_Pre_SectTechnAgricTert", u"OCMM_Pre_DecouvProfession6H",
                        u"OCMM_Pre_DecouvProfession3H", u"OCMM_Pre_VieScolaire", u"OCMM_Pre_B2I",
                        u"OCMM_Pre_NiveauA2EnLangueEtrangere", u"OCMM_Pre_NiveauA2EnLangueRegionale",
                        u"OCMM_Pre_HistoireDesArts");

// The colour of a meta-subject that has none of its own.
inline constexpr int32_t cCouleurMetaMatiereParDefaut = 0xFFFF;

struct TypeMetaMatiere {
  uint32_t Ident;
  TypeOrigineCreationMetaMatiere OrigineCreation;
  Chaine Libelle;
  Chaine LibelleLong;
  int32_t CouleurMeta;  // colour value
  uint32_t Ordre;       // display order
  Boolean EstAffichee;
  uint32_t NumeroPilierDeCompetence;  // 0 for none
};
MK_TYPEINFO_RECORD(TypeMetaMatiere, MK_CHAMP(TypeMetaMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMetaMatiere, OrigineCreation, &TypeInfo_TypeOrigineCreationMetaMatiere),
                   MK_CHAMP(TypeMetaMatiere, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeMetaMatiere, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeMetaMatiere, CouleurMeta, &TypeInfo_Integer),
                   MK_CHAMP(TypeMetaMatiere, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMetaMatiere, EstAffichee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMetaMatiere, NumeroPilierDeCompetence, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeMetaMatiere);

class TXiMetaMatiere_Base : public TXiClientServeur<TypeMetaMatiere> {
  MK_CLASSE(TXiMetaMatiere_Base);

 public:
  explicit TXiMetaMatiere_Base(TXiPilierDeCompetence* APiliers);

  void DeclarerReferences() override;
  // Membership of the origin index.
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeMetaMatiere& AArticle) = 0;

  // The meta-subject of exactly this label, 0 when none.
  uint32_t NumeroMetaMatiereDeLibelle(const Chaine& ALibelle);
  // The built-in meta-subject of this origin; 0 when none, and for an origin
  // that the origin index does not hold.
  uint32_t NumeroMetaMatiereDOrigine(TypeOrigineCreationMetaMatiere AOrigine);
  // The meta-subjects attached to the pillar, in index order.
  TypeListeCardinal GetMetaMatieresDePilier(uint32_t ANumeroPilier);

  TXiPilierDeCompetence* FPiliers;
  TIndexComparaison<TypeMetaMatiere>* FIndexLibelle;          // unique
  TIndexComparaison<TypeMetaMatiere>* FIndexOrdreLibelle;     // non-unique
  TIndexComparaison<TypeMetaMatiere>* FIndexOrigineCreation;  // built-in rows
  TIndexComparaison<TypeMetaMatiere>* FIndexPilier;           // non-unique
};

class TXiMetaMatiere : public TXiMetaMatiere_Base {
  MK_CLASSE(TXiMetaMatiere);

 public:
  explicit TXiMetaMatiere(TXiPilierDeCompetence* APiliers);

  // modeUnique for the origins 1 to 30, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeMetaMatiere& AArticle) override;
  // Ordre all bits set, shown, made by a user, colour 0xFFFF.
  void InitialiserArticle(TypeMetaMatiere& AArticle) override;
  using TXiMetaMatiere_Base::InitialiserArticle;
  // Only the meta-subjects made by users (those of another origin, even
  // unknown, are refused, as is a number that designates nothing).
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // Without ASansAccents, the meta-subject whose label is exactly ALibelle.
  // With it, only the first entry of the label index at or after the label
  // turned into US-ASCII is compared, trimmed, ignoring case and accents.
  uint32_t ChercherParLibelle(const Chaine& ALibelle, bool ASansAccents);
  // ANumero is not 0 and is the meta-subject labelled exactly "LV1", "LV2"
  // or "LV3".
  bool EstMetaMatiereLV1(uint32_t ANumero);
  bool EstMetaMatiereLV2(uint32_t ANumero);
  bool EstMetaMatiereLV3(uint32_t ANumero);
  bool EstMetaMatiereLangueVivante(uint32_t ANumero);
  // Its pillar; 0 for 0 and for a number that designates nothing.
  uint32_t GetNumeroPilier(uint32_t ANumero) const;
  // Its colour; 0xFFFF when the number designates nothing.
  int32_t GetCouleur(uint32_t ANumero) const;
  bool EstHistoireDesArts(uint32_t ANumero) const;
  // Its label; empty when the number designates nothing.
  Chaine GetLibelle(uint32_t ANumero) const;
};
