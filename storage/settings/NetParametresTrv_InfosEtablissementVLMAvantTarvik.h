#pragma once
// The stored group "IET" of grades-product bases below 12: the school's own
// establishment information, kept in the parameter file before the school
// base had an establishments table. Read, it becomes an establishment (with
// its coordinates) created through the establishment service; the converter
// "SuppressionInfosEtablissementVLMAvantTarvik" keeps what the rest of the
// read needs: the number created, for the base-establishment row made once
// the parameters are read, and the town and department labels, resolved
// once the whole base is read. Nothing is ever written again in this form.
// Layouts: storage/settings/format-parametres-anciens.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "foundation/ChaineCourte.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "storage/settings/NetParametresBaseTrv.h"

class TBaseXiTrv;
class TNetBase;

// The establishment information, in the order of the stored group.
struct TypeInfosEtablissement {
  Chaine CP;
  Chaine EMail;
  Chaine Fax;
  Chaine TelScolarite;
  Chaine TelSecretariat;
  Chaine Academie;
  Chaine Nom;
  Chaine NomInfos;
  Chaine AdresseHTTP;
  Chaine Numero;
  Chaine Departement;
  Chaine Ville;
  Chaine Adresse;
};

#pragma pack(push, 1)
// The raw record of the old grade-book files, 950 bytes: single-byte short
// strings (length byte, code page 1252 characters).
struct TypeInfosEtablissementBrut {
  TypeChaineCourteNAnsi<255> Nom;
  TypeChaineCourteNAnsi<255> Adresse;
  TypeChaineCourteNAnsi<10> CP;
  TypeChaineCourteNAnsi<30> Ville;
  TypeChaineCourteNAnsi<30> Academie;
  TypeChaineCourteNAnsi<40> Departement;
  TypeChaineCourteNAnsi<20> TelSecretariat;
  TypeChaineCourteNAnsi<20> TelScolarite;
  TypeChaineCourteNAnsi<20> Fax;
  TypeChaineCourteNAnsi<8> Numero;
  TypeChaineCourteNAnsi<50> EMail;
  TypeChaineCourteNAnsi<200> AdresseHTTP;
};
#pragma pack(pop)
static_assert(sizeof(TypeInfosEtablissementBrut) == 950 && offsetof(TypeInfosEtablissementBrut, Adresse) == 256 &&
              offsetof(TypeInfosEtablissementBrut, CP) == 512 && offsetof(TypeInfosEtablissementBrut, Ville) == 523 &&
              offsetof(TypeInfosEtablissementBrut, Academie) == 554 &&
              offsetof(TypeInfosEtablissementBrut, Departement) == 585 &&
              offsetof(TypeInfosEtablissementBrut, TelSecretariat) == 626 &&
              offsetof(TypeInfosEtablissementBrut, TelScolarite) == 647 &&
              offsetof(TypeInfosEtablissementBrut, Fax) == 668 && offsetof(TypeInfosEtablissementBrut, Numero) == 689 &&
              offsetof(TypeInfosEtablissementBrut, EMail) == 698 &&
              offsetof(TypeInfosEtablissementBrut, AdresseHTTP) == 749);

// What the establishment information left to do after it was applied.
// Owned by the base's converter dictionary; the base object is not owned.
class TConvertisseurInfosEtablissement : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurInfosEtablissement);

 public:
  static constexpr char16_t cNom[] = u"SuppressionInfosEtablissementVLMAvantTarvik";
  // The rank value before any information was applied: no base row is due.
  static constexpr uint32_t cRangNonApplique = 0xFFFFFFFF;

  explicit TConvertisseurInfosEtablissement(TBaseXiTrv* ABaseXiTrv);

  // The establishment ANumero was created from information of that town and
  // department; the rank value becomes 0.
  void Appliquer(uint32_t ANumero, const Chaine& AVille, const Chaine& ADepartement);

  // Once the whole base is read: the town and department labels made rows
  // (found or created) and put in the created establishment's coordinates;
  // nothing when no establishment was created or neither label gives a row.
  void TraiterPostLecture() override;

  // Once the parameters are read: the base-establishment row of the created
  // establishment (rank = the rank value) in its table; nothing when ANetBase
  // has no such converter or no information was applied. A refused row
  // raises EExceptionCreationImpossible.
  static void CreerEtablissementBase(TNetBase* ANetBase);

  uint32_t GetNumeroEtablissement() const { return FNumeroEtablissement; }
  uint32_t GetRang() const { return FRang; }
  const Chaine& GetVille() const { return FVille; }
  const Chaine& GetDepartement() const { return FDepartement; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXiTrv;  // not owned
  uint32_t FNumeroEtablissement = 0;
  uint32_t FRang = cRangNonApplique;
  Chaine FVille;
  Chaine FDepartement;
};

class TNetParametresInfosEtablissementVLMAvantTarvik : public TNetParametresBaseTarvik {
  MK_CLASSE(TNetParametresInfosEtablissementVLMAvantTarvik);

 public:
  // ANetBase must hold a school base object. Registers the converter in the
  // base's dictionary unless one is registered already (a temporary group of
  // the old grade-book head meets the one of the base's own group).
  explicit TNetParametresInfosEtablissementVLMAvantTarvik(TNetBase* ANetBase);

  // Below 12: the tag, the thirteen strings, then Appliquer; from 12 nothing.
  void Lire(IFormatter* AFormatter) override;
  // Never written again: EWriteError.
  void Ecrire(IFormatter* AFormatter) override;

  // The raw 950-byte record of the old grade-book files, then Appliquer.
  void LireAncienFormat(IFormatter* AFormatter);
  // The raw record as information (NomInfos empty). A length byte beyond a
  // field's capacity raises the short-string error.
  static TypeInfosEtablissement InfosDepuisBrut(const TypeInfosEtablissementBrut& ABrut);

  // The establishment created through IServiceEtablissement from AInfos, its
  // coordinates stored, the converter told.
  void Appliquer(const TypeInfosEtablissement& AInfos);
};
