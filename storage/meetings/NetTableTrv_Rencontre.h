#pragma once
// Stored form of the parent-teacher meetings (RENCONTRE, in the base's
// single file). The current record is written field by field; the
// timetable product below 20 kept the meeting's subject in the meeting
// itself, read only: each old meeting's subject is noted in a post-read
// converter that makes the meeting-subject links once the whole base is
// read. A meeting refers to its session, pupil, class and teacher (all
// required) by IDENT; the stored room is no longer used (written 0).
// Layouts: storage/meetings/format-conseils-rencontres.md. Main thread only.
#include <cstdint>
#include <map>

#include "datacore/NetXiTrv.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/meetings/TableTrv_Rencontre.h"

class TBaseXiTrv;
class TNetBase;

// Current record, 45 bytes.
struct TypeNetRencontre {
  uint32_t Ident;
  uint32_t IdentSessionRencontre;
  uint32_t IdentEleve;
  uint32_t IdentClasse;
  uint32_t IdentProfesseur;
  uint32_t IdentSalle;
  uint32_t Place;
  uint32_t Duree;
  uint8_t Etat;  // TypeEtatCours
  uint32_t MeilleurePlace;
  int32_t NonUrgence;
  uint8_t VoeuEleve;       // TypeVoeuRencontre
  uint8_t VoeuProfesseur;  // TypeVoeuRencontre
  Boolean EstIndispensable;
  Boolean CreationManuelle;
};
MK_TYPEINFO_RECORD(TypeNetRencontre, MK_CHAMP(TypeNetRencontre, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontre, IdentSessionRencontre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontre, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontre, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontre, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontre, IdentSalle, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontre, Place, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontre, Duree, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontre, Etat, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRencontre, MeilleurePlace, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontre, NonUrgence, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetRencontre, VoeuEleve, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRencontre, VoeuProfesseur, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRencontre, EstIndispensable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRencontre, CreationManuelle, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRencontre) == 45);

// Timetable product below 20, 50 bytes.
struct TypeNetRencontreQELAvantTarvik {
  uint32_t Ident;
  uint32_t IdentSessionRencontre;
  uint32_t IdentEleve;
  uint32_t IdentClasse;
  uint32_t IdentProfesseur;
  uint32_t IdentSalle;
  uint32_t IdentMatiere;
  uint32_t Place;
  uint32_t Duree;
  uint8_t Etat;  // TypeEtatCours
  uint32_t MeilleurePlace;
  int32_t NonUrgence;
  uint8_t VoeuEleve;       // TypeVoeuRencontre
  uint8_t VoeuProfesseur;  // TypeVoeuRencontre
  Boolean EstIndispensable;
  Boolean CreationManuelle;
  Boolean MatiereModifieeParUtilisateur;
};
MK_TYPEINFO_RECORD(TypeNetRencontreQELAvantTarvik,
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, IdentSessionRencontre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, IdentClasse, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, IdentSalle, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, IdentMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, Place, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, Duree, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, Etat, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, MeilleurePlace, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, NonUrgence, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, VoeuEleve, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, VoeuProfesseur, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, EstIndispensable, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, CreationManuelle, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRencontreQELAvantTarvik, MatiereModifieeParUtilisateur, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRencontreQELAvantTarvik) == 50);

// The subject an old meeting held.
struct TypeNouvelleRelationRencontreMatiere {
  uint32_t NumeroMatiere;
  uint32_t NumeroMatiereUtilisateur;
};

namespace NetTableTrv_Rencontre {
inline constexpr char16_t cConvertisseurRencontreMatiere[] = u"RencontreMatiereAvantTarvik";
}

// Notes the subjects of the old meetings while they are read and, once the
// whole base is read, links each meeting still present to its subject
// through the meeting-subject service; a failed link is skipped. Owned by
// the base's converter dictionary.
class TConvertisseurRencontreMatiereQELAvantTarvik : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurRencontreMatiereQELAvantTarvik);

 public:
  explicit TConvertisseurRencontreMatiereQELAvantTarvik(TBaseXiTrv* ABaseXi);
  // A second relation for the same ident replaces the first.
  void AjouterRelation(uint32_t AIdent, const TypeNouvelleRelationRencontreMatiere& ARelation);
  void TraiterPostLecture() override;
  const std::map<uint32_t, TypeNouvelleRelationRencontreMatiere>& Relations() const { return FRelations; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXi;
  std::map<uint32_t, TypeNouvelleRelationRencontreMatiere> FRelations;
};

class TNetRencontre : public TNetXiTrvType<TypeRencontre, TypeNetRencontre, &TypeInfo_TypeNetRencontre> {
  MK_CLASSE(TNetRencontre);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRencontre& ANet, TypeRencontre& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRencontre& AArticle, TypeNetRencontre& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRencontreQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRencontre, TypeNetRencontreQELAvantTarvik, &TypeInfo_TypeNetRencontreQELAvantTarvik> {
  MK_CLASSE(TNetRencontreQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRencontreQELAvantTarvik& ANet, TypeRencontre& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  // Notes the old meeting's subject in the converter, when there is one and
  // the subject exists.
  void NoterMatiere(TBaseXiTrv* ABaseXi, uint32_t AIdent, bool AMatiereModifieeParUtilisateur, uint32_t AIdentMatiere);
};

class TInstanciateurRencontre {
 public:
  // RENCONTRE in the single file, stored from 20.0.0.0 in the integrated
  // base and the grades product, in every version of the others; the
  // timetable product below 20 reads its older record and registers the
  // subject converter.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
