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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/meetings/TableTrv_Rencontre.h"

class TBaseXiTrv;
class TNetBase;

// Current record, 45 bytes.
#define MK_CHAMPS_TypeNetRencontre(CHAMP)                                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                         \
  CHAMP(uint32_t, IdentSessionRencontre, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentSalle, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, Place, &TypeInfo_Cardinal, Ecriture)                         \
  CHAMP(uint32_t, Duree, &TypeInfo_Cardinal, Ecriture)                         \
  CHAMP(uint8_t, Etat, &TypeInfo_Byte, Main) /* TypeEtatCours */               \
  CHAMP(uint32_t, MeilleurePlace, &TypeInfo_Cardinal, Ecriture)                \
  CHAMP(int32_t, NonUrgence, &TypeInfo_Integer, Ecriture)                      \
  CHAMP(uint8_t, VoeuEleve, &TypeInfo_Byte, Main)      /* TypeVoeuRencontre */ \
  CHAMP(uint8_t, VoeuProfesseur, &TypeInfo_Byte, Main) /* TypeVoeuRencontre */ \
  CHAMP(Boolean, EstIndispensable, &TypeInfo_Boolean, Ecriture)                \
  CHAMP(Boolean, CreationManuelle, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE(TypeNetRencontre, 45);

// Timetable product below 20, 50 bytes.
#define MK_CHAMPS_TypeNetRencontreQELAvantTarvik(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, IdentSessionRencontre, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentSalle, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                      \
  CHAMP(uint32_t, Place, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint32_t, Duree, &TypeInfo_Cardinal, Main)                             \
  CHAMP(uint8_t, Etat, &TypeInfo_Byte, Main) /* TypeEtatCours */               \
  CHAMP(uint32_t, MeilleurePlace, &TypeInfo_Cardinal, Main)                    \
  CHAMP(int32_t, NonUrgence, &TypeInfo_Integer, Main)                          \
  CHAMP(uint8_t, VoeuEleve, &TypeInfo_Byte, Main)      /* TypeVoeuRencontre */ \
  CHAMP(uint8_t, VoeuProfesseur, &TypeInfo_Byte, Main) /* TypeVoeuRencontre */ \
  CHAMP(Boolean, EstIndispensable, &TypeInfo_Boolean, Main)                    \
  CHAMP(Boolean, CreationManuelle, &TypeInfo_Boolean, Main)                    \
  CHAMP(Boolean, MatiereModifieeParUtilisateur, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRencontreQELAvantTarvik, 50);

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
