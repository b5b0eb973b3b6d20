#pragma once
// The layouts of the pupils' reports of results: which blocks a report
// shows, its title, header, signatures and the look of the blocks at its
// foot, and the letter header it prints. Labels are unique; one built-in
// template (origin OCMR_Pre_Standard, unique in the conditional index on
// "OrigineCreation", labelled "Standard" by its initial-articles manager),
// whose number the table keeps once the manager registers it. Only the
// templates created by users may be modified or deleted. Main thread only.
#include <array>
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiEntete;

// Scoped: another enumeration of the school layer uses the same value names.
enum class TypeOrigineCreationMaquetteReleve : uint8_t { OCMR_Utilisateur, OCMR_Pre_Standard };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationMaquetteReleve, u"OCMR_Utilisateur", u"OCMR_Pre_Standard");

// To whom a report is addressed: nobody shown, the name, or the address.
enum TypeAffichageDestinataire : uint8_t { AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse };
MK_TYPEINFO_ENUMERATION(TypeAffichageDestinataire, u"AD_NePasAfficher", u"AD_AfficherNom", u"AD_AfficherAdresse");

// The blocks at the foot of a report: school life, appreciation.
enum TypeBlocsPiedDeReleve : uint8_t { BPR_VieScolaire, BPR_Appreciation };
MK_TYPEINFO_ENUMERATION(TypeBlocsPiedDeReleve, u"BPR_VieScolaire", u"BPR_Appreciation");

struct TypeEsthetiqueReleve {
  Boolean AvecCadre;
  // A colour (TColor): 0x00BBGGRR.
  int32_t CouleurFond;
};
MK_TYPEINFO_RECORD(TypeEsthetiqueReleve, MK_CHAMP(TypeEsthetiqueReleve, AvecCadre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeEsthetiqueReleve, CouleurFond, &TypeInfo_Integer));

// Indexed by TypeBlocsPiedDeReleve.
using TypeParamEsthetiqueReleve = std::array<TypeEsthetiqueReleve, 2>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeParamEsthetiqueReleve, &TypeInfo_TypeEsthetiqueReleve,
                             &TypeInfo_TypeBlocsPiedDeReleve);

// Each flag named Afficher... or Affiche... says whether the report shows
// the item it names.
struct TypeMaquetteReleve {
  uint32_t Ident;
  TypeOrigineCreationMaquetteReleve OrigineCreation;
  Chaine Libelle;
  Chaine TitreReleve;
  Boolean AfficherEnteteEtablissement;
  Chaine NomEntete;
  Boolean AfficherNaissance;
  Boolean AfficherRegime;
  Boolean AfficherEtabPrecedent;
  Boolean AfficherPhotoEleve;
  Boolean AfficherNoNational;
  Boolean AfficherRedoublant;
  Boolean AfficherEffectif;
  Boolean AfficherMEF;
  Boolean AfficherDate;
  Boolean AfficherProfPrincipal;
  Boolean AfficherConseilDeClasse;
  Boolean AfficherCadreAdresse;
  TypeAffichageDestinataire AfficherDestinataire;
  Boolean DestinataireFormatEnveloppe;
  Boolean DestinataireNomPlusPrenom;
  Boolean Afficher2ndPrenom;
  Boolean AfficherMention;
  Chaine TexteMention;
  Boolean AjoutMentionNoDePage;
  Boolean AfficherCommentaire;
  Boolean AfficherCoefficients;
  Boolean AfficherDateDevoir;
  Boolean AfficherMoyenneGenerale;
  Boolean AfficherMoyenneClasse;
  Boolean AfficherClassement;
  Boolean AfficherMoyenneDevoirs;
  Boolean AfficheMoyennesInfEtSup;
  Boolean AfficheMoyennesAnneeEtPeriode;
  Boolean AfficherAppreciations;
  Boolean AfficherAppreciationParSousService;
  Boolean AfficherAbsence;
  Boolean AfficherHCoursManquees;
  Boolean AfficherAbsenceInjustifiees;
  Boolean AfficherRetard;
  Boolean AfficherPunition;
  Boolean AfficherSanction;
  Boolean AfficherNombreAbsence;
  Boolean AfficherNombreAbsenceInternat;
  Boolean AfficherNombreAbsenceDemiPension;
  Boolean AfficherCachetEtablissement;
  Boolean AfficherAppreciationPiedDeReleve;
  Boolean AppliquerOrdreMatiereBulletin;
  Boolean AfficherSignature;
  Boolean AfficherNomSignataire;
  Boolean AfficherNomCoSignataire;
  Chaine NomCoSignataire;
  Boolean AfficherCoSignature;
  Boolean OrientationPortrait;
  Chaine NomSignataire;
  TypeParamEsthetiqueReleve EsthetiqueReleve;
  Boolean AfficherCompetences;
  Boolean AfficherItemsValides;
  Boolean AfficherEvaluations;
  uint32_t NumeroEntete;
};
MK_TYPEINFO_RECORD(TypeMaquetteReleve, MK_CHAMP(TypeMaquetteReleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeMaquetteReleve, OrigineCreation, &TypeInfo_TypeOrigineCreationMaquetteReleve),
                   MK_CHAMP(TypeMaquetteReleve, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeMaquetteReleve, TitreReleve, &TypeInfo_String),
                   MK_CHAMP(TypeMaquetteReleve, AfficherEnteteEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, NomEntete, &TypeInfo_String),
                   MK_CHAMP(TypeMaquetteReleve, AfficherNaissance, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherRegime, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherEtabPrecedent, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherNoNational, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherRedoublant, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherEffectif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherMEF, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherDate, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherProfPrincipal, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherConseilDeClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherCadreAdresse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherDestinataire, &TypeInfo_TypeAffichageDestinataire),
                   MK_CHAMP(TypeMaquetteReleve, DestinataireFormatEnveloppe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, DestinataireNomPlusPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, Afficher2ndPrenom, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherMention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, TexteMention, &TypeInfo_String),
                   MK_CHAMP(TypeMaquetteReleve, AjoutMentionNoDePage, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherCommentaire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherCoefficients, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherDateDevoir, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherMoyenneGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherMoyenneClasse, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherClassement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherMoyenneDevoirs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficheMoyennesInfEtSup, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficheMoyennesAnneeEtPeriode, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherAppreciations, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherAppreciationParSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherAbsence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherHCoursManquees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherAbsenceInjustifiees, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherRetard, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherPunition, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherSanction, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherNombreAbsence, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherNombreAbsenceInternat, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherNombreAbsenceDemiPension, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherCachetEtablissement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherAppreciationPiedDeReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AppliquerOrdreMatiereBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherNomSignataire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherNomCoSignataire, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, NomCoSignataire, &TypeInfo_String),
                   MK_CHAMP(TypeMaquetteReleve, AfficherCoSignature, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, OrientationPortrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, NomSignataire, &TypeInfo_String),
                   MK_CHAMP(TypeMaquetteReleve, EsthetiqueReleve, &TypeInfo_TypeParamEsthetiqueReleve),
                   MK_CHAMP(TypeMaquetteReleve, AfficherCompetences, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherItemsValides, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, AfficherEvaluations, &TypeInfo_Boolean),
                   MK_CHAMP(TypeMaquetteReleve, NumeroEntete, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeMaquetteReleve);

class TXiMaquetteReleve_Base : public TXiClientServeur<TypeMaquetteReleve> {
  MK_CLASSE(TXiMaquetteReleve_Base);

 public:
  explicit TXiMaquetteReleve_Base(TXiEntete* AEntetes);

  // "NumeroEntete" -> the headers, 0 refused.
  void DeclarerReferences() override;
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeMaquetteReleve& AArticle) = 0;

  // The built-in template, 0 until its initial-articles manager registers
  // it; clearing the table and its rollbacks leave it as it is.
  uint32_t NumeroMaquetteStandard() const { return FNumeroMaquetteStandard; }
  void SetNumeroMaquetteStandard(uint32_t ANumero) { FNumeroMaquetteStandard = ANumero; }

  TXiEntete* FEntetes;
  TIndexComparaison<TypeMaquetteReleve>* FIndexLibelle;          // unique
  TIndexComparaison<TypeMaquetteReleve>* FIndexOrigineCreation;  // conditional: the built-in template
  TIndexComparaison<TypeMaquetteReleve>* FIndexNumeroEntete;     // non-unique
  uint32_t FNumeroMaquetteStandard = 0;
};

class TXiMaquetteReleve : public TXiMaquetteReleve_Base {
  MK_CLASSE(TXiMaquetteReleve);

 public:
  explicit TXiMaquetteReleve(TXiEntete* AEntetes);

  // True only for a template created by a user (origin 0).
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Zeroes, then the defaults of a new template: the title "Relevé du
  // <<Période>>", the header text, the signatories, the blocks shown by
  // default, white unframed foot blocks, and the headers' main header.
  void InitialiserArticle(TypeMaquetteReleve& AArticle) override;
  using TXiMaquetteReleve_Base::InitialiserArticle;
  // modeUnique for OCMR_Pre_Standard, modeNonIndexe for the others.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeMaquetteReleve& AArticle) override;

  // True when the label, trimmed, is "Standard" ignoring case (French
  // collation): readers of older stored forms recognise the built-in
  // template by it.
  static bool EstLibelleStandard(const Chaine& ALibelle);
};
