#pragma once
// The competence pillars: the headings of the competence framework. Eight
// are built in and recognised by their fixed code ("LANGFRANC", "LVE-A2",
// "MATH", "INFCOM", "HUMAN", "CIVIQ", "AUTOINI", "CSCT"); users and imported
// XML frameworks add others. Codes and display orders are unique. The table
// restricts no change: the built-in pillars are known by their code, not
// protected. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Ressources.h"
#include "tables/common/ModeleTableTrv.h"

enum TypeOrigineCreationPilier : uint8_t {
  OCPIL_Utilisateur,
  OCPIL_LVE_A2,
  OCPIL_LANGFRANC,
  OCPIL_MATH,
  OCPIL_INFCOM,
  OCPIL_HUMAN,
  OCPIL_CIVIQ,
  OCPIL_AUTOINI,
  OCPIL_CSCT,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationPilier, u"OCPIL_Utilisateur", u"OCPIL_LVE_A2", u"OCPIL_LANGFRANC",
                        u"OCPIL_MATH", u"OCPIL_INFCOM", u"OCPIL_HUMAN", u"OCPIL_CIVIQ", u"OCPIL_AUTOINI",
                        u"OCPIL_CSCT");

// The kinds of pillar that the report pages show, each with its display text
// (TextesPiliersDeCompetenceEnGenre).
enum TypePilierDeCompetenceEnGenre : uint8_t {
  PC_Languefrancaise,
  PC_Languevivanteetrangere,
  PC_Mathematiqueetculturescientique,
  PC_Informationetcommunication,
  PC_Culturehumaniste,
  PC_Socialeetcivique,
  PC_Autonomieetinitiative,
  PC_CompetencesPersonnalisees,
};
MK_TYPEINFO_ENUMERATION(TypePilierDeCompetenceEnGenre, u"PC_Languefrancaise", u"PC_Languevivanteetrangere",
                        u"PC_Mathematiqueetculturescientique", u"PC_Informationetcommunication", u"PC_Culturehumaniste",
                        u"PC_Socialeetcivique", u"PC_Autonomieetinitiative", u"PC_CompetencesPersonnalisees");
inline constexpr int32_t cNombrePiliersDeCompetenceEnGenre = 8;

// "La maîtrise de la langue française" ... "Compétences personnalisées", in
// the order of TypePilierDeCompetenceEnGenre.
extern const TResourceString* const TextesPiliersDeCompetenceEnGenre[cNombrePiliersDeCompetenceEnGenre];

// The codes that the table recognises.
inline constexpr const char16_t* cCodePilierLVE = u"LVE-A2";
inline constexpr const char16_t* cCodePilierLANGFRANC = u"LANGFRANC";
inline constexpr const char16_t* cCodePilierMATH = u"MATH";
inline constexpr const char16_t* cCodePilierINFCOM = u"INFCOM";
inline constexpr const char16_t* cCodePilierHUMAN = u"HUMAN";
inline constexpr const char16_t* cCodePilierCIVIQ = u"CIVIQ";
inline constexpr const char16_t* cCodePilierAUTOINI = u"AUTOINI";
inline constexpr const char16_t* cCodePilierCSCT = u"CSCT";
inline constexpr const char16_t* cCodePilierB2ICollege = u"B2I Collège";
inline constexpr const char16_t* cCodePilierB2ILycee = u"B2I Lycée";

struct TypePilierDeCompetence {
  uint32_t Ident;
  TypeOrigineCreationPilier OrigineCreation;
  Chaine Code;
  Chaine Libelle;
  Chaine LibelleCourt;
  int32_t Ordre;  // display order
  Boolean SousItemAutorise;
  // The pillar came from an imported XML framework.
  Boolean DepuisXML;
};
MK_TYPEINFO_RECORD(TypePilierDeCompetence, MK_CHAMP(TypePilierDeCompetence, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePilierDeCompetence, OrigineCreation, &TypeInfo_TypeOrigineCreationPilier),
                   MK_CHAMP(TypePilierDeCompetence, Code, &TypeInfo_String),
                   MK_CHAMP(TypePilierDeCompetence, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypePilierDeCompetence, LibelleCourt, &TypeInfo_String),
                   MK_CHAMP(TypePilierDeCompetence, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypePilierDeCompetence, SousItemAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypePilierDeCompetence, DepuisXML, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypePilierDeCompetence);

class TXiPilierDeCompetence_Base : public TXiClientServeur<TypePilierDeCompetence> {
  MK_CLASSE(TXiPilierDeCompetence_Base);

 public:
  TXiPilierDeCompetence_Base();
};

class TXiPilierDeCompetence : public TXiPilierDeCompetence_Base {
  MK_CLASSE(TXiPilierDeCompetence);

 public:
  TXiPilierDeCompetence();

  // The first pillar of that display order, 0 when none.
  uint32_t NumeroPilierDOrdre(int32_t AOrdre);
  // Without ASansAccents, the pillar whose code is exactly ACode. With it,
  // only the first entry of the code index at or after the code turned into
  // US-ASCII is compared, trimmed, ignoring case and accents; 0 when it
  // differs or when there is none.
  uint32_t ChercherParCode(const Chaine& ACode, bool ASansAccents);

  // The built-in pillars, found by their code ignoring case and accents;
  // 0 when the base does not have them.
  uint32_t GetPilierLVE();
  uint32_t GetPilierLANGFRANC();
  uint32_t GetPilierMATH();
  uint32_t GetPilierINFCOM();
  uint32_t GetPilierHUMAN();
  uint32_t GetPilierCIVIQ();
  uint32_t GetPilierAUTOINI();
  uint32_t GetPilierCSCT();

  // ANumero equals the matching getter's answer: 0 answers True when the
  // base lacks that pillar.
  bool EstPilierLVE(uint32_t ANumero);
  bool EstPilierLANGFRANC(uint32_t ANumero);
  bool EstPilierMATH(uint32_t ANumero);
  bool EstPilierINFCOM(uint32_t ANumero);
  bool EstPilierHUMAN(uint32_t ANumero);
  bool EstPilierCIVIQ(uint32_t ANumero);
  bool EstPilierAUTOINI(uint32_t ANumero);
  bool EstPilierCSCT(uint32_t ANumero);
  bool EstPilierCSCTAlias(uint32_t ANumero);

  // "F", "V", "M", "T", "C", "H", "S" or "A" for the built-in pillars;
  // empty for 0, for a number that designates no pillar and for the others.
  Chaine GetLettrePilier(uint32_t ANumero);
  // The pillar exists and was made by a user.
  bool EstPilierUtilisateur(uint32_t ANumero) const;
  // Its code is none of the recognised codes (exact comparison); a number
  // that designates no pillar raises EExceptionArticleInexistant.
  bool EstCodePersonnalise(uint32_t ANumero) const;
  // The origin that a pillar of this code has (exact comparison; the B2I
  // codes count as INFCOM); OCPIL_Utilisateur for any other code.
  static TypeOrigineCreationPilier OrigineDeCode(const Chaine& ACode);

  // LANGFRANC, LVE-A2, MATH, INFCOM, HUMAN, CIVIQ, AUTOINI in that order,
  // those the base has (CSCT is not one of them).
  TypeListeCardinal GetPiliersPredefinis();
  // The INFCOM pillar when the base has it.
  TypeListeCardinal GetPiliersINFCOM();
  // Every pillar in display order.
  TypeListeCardinal GetPiliersParOrdre();

  TIndexComparaison<TypePilierDeCompetence>* FIndexCode;         // unique
  TIndexComparaison<TypePilierDeCompetence>* FIndexCodeLibelle;  // non-unique
  TIndexComparaison<TypePilierDeCompetence>* FIndexOrdre;        // unique
};
