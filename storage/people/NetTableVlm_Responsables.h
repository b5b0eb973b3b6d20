#pragma once
// The guardian groups of bases below 11 (RESPONSABLES, file ".REP"): one
// row held the two guardians of a pupil, with their addresses and logins.
// The table exists only in such bases: its rows go to a temporary in-memory
// table, never written. Once a group is read, each of its guardians is
// found among the current guardians (same names, civility and first
// address line) or created with its contact details and credentials, and
// the group remembers its guardians with their rank and flags, so that the
// old pupils' format links each pupil to the guardians of its group.
// Layouts: storage/people/format-eleves.md. Main thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/common/ModeleTableTrv.h"

class TBaseXiTrv;
class TNetBase;

// One guardian of a group, as read.
struct TypeResponsableDeGroupe {
  Chaine Nom;
  Chaine Prenoms;
  Chaine Adresse1;
  Chaine Adresse2;
  Chaine Adresse3;
  Chaine Adresse4;
  Chaine CodePostal;
  Chaine Ville;
  uint32_t NumeroPays;  // TXiPays
  Chaine Email;
  uint32_t NumeroSituation;  // TXiSituation
  uint32_t NumeroCivilite;   // TXiCivilite
  Boolean Indicateur;        // the stored flag at 304, kept as read
  Boolean DestinataireBulletin;
  Boolean DestinataireInfosEleve;
  TypeMotDePasseCrypte MotDePasse;
  Chaine TelephoneFixe;
  Chaine Indicatif;
  Chaine TelephonePortable;
  Chaine AutreTelephone;
  Boolean SMSAutorise;
  Boolean EmailAutorise;
  Boolean DestinataireInfosProfesseur;
  Boolean MasquerMDP;
  TypeLoginCrypte Login;
  TypeLoginCrypte LoginENT;
  uint32_t NumeroProfession;  // TXiProfession
  uint32_t IdPrv;
  Boolean AdressePrivee;
  uint32_t NbEnfantsACharge;
  uint32_t NbEnfantsSecondDegre;
  uint32_t NbEnfantsEtablissement;
  Boolean EstExtrait;  // set when the group is read as a creation
};
MK_TYPEINFO_RECORD(
    TypeResponsableDeGroupe, MK_CHAMP(TypeResponsableDeGroupe, Nom, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, Prenoms, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, Adresse1, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, Adresse2, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, Adresse3, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, Adresse4, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, CodePostal, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, Ville, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, NumeroPays, &TypeInfo_Cardinal),
    MK_CHAMP(TypeResponsableDeGroupe, Email, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, NumeroSituation, &TypeInfo_Cardinal),
    MK_CHAMP(TypeResponsableDeGroupe, NumeroCivilite, &TypeInfo_Cardinal),
    MK_CHAMP(TypeResponsableDeGroupe, Indicateur, &TypeInfo_Boolean),
    MK_CHAMP(TypeResponsableDeGroupe, DestinataireBulletin, &TypeInfo_Boolean),
    MK_CHAMP(TypeResponsableDeGroupe, DestinataireInfosEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeResponsableDeGroupe, MotDePasse, &TypeInfo_TypeMotDePasseCrypte),
    MK_CHAMP(TypeResponsableDeGroupe, TelephoneFixe, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, Indicatif, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, TelephonePortable, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, AutreTelephone, &TypeInfo_String),
    MK_CHAMP(TypeResponsableDeGroupe, SMSAutorise, &TypeInfo_Boolean),
    MK_CHAMP(TypeResponsableDeGroupe, EmailAutorise, &TypeInfo_Boolean),
    MK_CHAMP(TypeResponsableDeGroupe, DestinataireInfosProfesseur, &TypeInfo_Boolean),
    MK_CHAMP(TypeResponsableDeGroupe, MasquerMDP, &TypeInfo_Boolean),
    MK_CHAMP(TypeResponsableDeGroupe, Login, &TypeInfo_TypeLoginCrypte),
    MK_CHAMP(TypeResponsableDeGroupe, LoginENT, &TypeInfo_TypeLoginCrypte),
    MK_CHAMP(TypeResponsableDeGroupe, NumeroProfession, &TypeInfo_Cardinal),
    MK_CHAMP(TypeResponsableDeGroupe, IdPrv, &TypeInfo_Cardinal),
    MK_CHAMP(TypeResponsableDeGroupe, AdressePrivee, &TypeInfo_Boolean),
    MK_CHAMP(TypeResponsableDeGroupe, NbEnfantsACharge, &TypeInfo_Cardinal),
    MK_CHAMP(TypeResponsableDeGroupe, NbEnfantsSecondDegre, &TypeInfo_Cardinal),
    MK_CHAMP(TypeResponsableDeGroupe, NbEnfantsEtablissement, &TypeInfo_Cardinal),
    MK_CHAMP(TypeResponsableDeGroupe, EstExtrait, &TypeInfo_Boolean));

struct TypeResponsables {
  uint32_t Ident;
  uint32_t NumeroEREGEP;
  TypeResponsableDeGroupe Responsable1;  // rank 1
  TypeResponsableDeGroupe Responsable2;  // rank 2
};
MK_TYPEINFO_RECORD(TypeResponsables, MK_CHAMP(TypeResponsables, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsables, NumeroEREGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeResponsables, Responsable1, &TypeInfo_TypeResponsableDeGroupe),
                   MK_CHAMP(TypeResponsables, Responsable2, &TypeInfo_TypeResponsableDeGroupe));
MK_DECLARER_ARTICLE(TypeResponsables);

class TXiResponsables : public TXiClientServeur<TypeResponsables> {
  MK_CLASSE(TXiResponsables);

 public:
  TXiResponsables() = default;

  // Records that the current guardian ANumeroResponsable belongs to the
  // group of ident AIdentGroupe at ARang (1 or 2), with its flags and the
  // group's NumeroEREGEP.
  void AjouterResponsable(uint32_t AIdentGroupe, uint32_t ANumeroResponsable, uint32_t ARang,
                          const TypeResponsableDeGroupe& AResponsable, uint32_t ANumeroEREGEP);
  // The current guardians of the group, in rank order; empty when unknown.
  std::vector<uint32_t> ResponsablesDuGroupe(uint32_t AIdentGroupe) const;
  // The rank of the guardian in its group; 0 when unknown.
  uint32_t Rang(uint32_t ANumeroResponsable) const;
  // The guardian's flags in its group; False when unknown.
  bool DestinataireBulletin(uint32_t ANumeroResponsable) const;
  bool DestinataireInfosEleve(uint32_t ANumeroResponsable) const;
  bool DestinataireInfosProfesseur(uint32_t ANumeroResponsable) const;
  // The group's NumeroEREGEP; 0 when unknown.
  uint32_t NumeroEREGEP(uint32_t ANumeroResponsable) const;

 private:
  struct TInfosResponsable {
    uint32_t Rang = 0;
    bool DestinataireBulletin = false;
    bool DestinataireInfosEleve = false;
    bool DestinataireInfosProfesseur = false;
    uint32_t NumeroEREGEP = 0;
  };
  std::unordered_map<uint32_t, std::vector<uint32_t>> FGroupes;      // group ident -> guardians
  std::unordered_map<uint32_t, TInfosResponsable> FResponsables;     // guardian number -> its infos
};

#pragma pack(push, 1)
// One guardian of a stored group, 508 bytes (single-byte texts).
struct TypeNetResponsableVLMAvant11_0_0 {
  TypeChaineCourteNAnsi<25> Nom;
  TypeChaineCourteNAnsi<25> Prenoms;
  TypeChaineCourteNAnsi<32> Adresse1;
  TypeChaineCourteNAnsi<32> Adresse2;
  TypeChaineCourteNAnsi<32> Adresse3;
  TypeChaineCourteNAnsi<32> Adresse4;
  TypeChaineCourteNAnsi<10> CodePostal;
  TypeChaineCourteNAnsi<32> Ville;
  uint32_t IdentPays;
  TypeChaineCourteNAnsi<60> Email;
  uint8_t Remplissage1[3];
  uint32_t IdentSituation;
  uint32_t IdentCivilite;
  uint8_t Indicateur;
  Boolean DestinataireBulletin;
  Boolean DestinataireInfosEleve;
  uint8_t MotDePasse[16];
  TypeChaineCourteNAnsi<20> TelephoneFixe;
  TypeChaineCourteNAnsi<20> Indicatif;
  TypeChaineCourteNAnsi<20> TelephonePortable;
  TypeChaineCourteNAnsi<20> AutreTelephone;
  Boolean SMSAutorise;
  Boolean EmailAutorise;
  Boolean DestinataireInfosProfesseur;
  Boolean MasquerMDP;
  uint8_t Login[36];
  uint8_t LoginENT[36];
  uint8_t Remplissage2[1];
  uint32_t IdentProfession;
  uint32_t IdPrv;
  uint32_t AdressePrivee;  // its low byte is the flag
  uint32_t NbEnfantsACharge;
  uint32_t NbEnfantsSecondDegre;
  uint32_t NbEnfantsEtablissement;
};
// A stored group, 1024 bytes, read raw.
struct TypeNetResponsablesVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t NumeroEREGEP;
  TypeNetResponsableVLMAvant11_0_0 Responsable1;
  TypeNetResponsableVLMAvant11_0_0 Responsable2;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetResponsableVLMAvant11_0_0) == 508 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, Prenoms) == 26 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, Adresse1) == 52 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, Adresse4) == 151 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, CodePostal) == 184 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, Ville) == 195 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, IdentPays) == 228 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, Email) == 232 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, IdentSituation) == 296 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, IdentCivilite) == 300 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, Indicateur) == 304 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, MotDePasse) == 307 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, TelephoneFixe) == 323 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, Indicatif) == 344 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, TelephonePortable) == 365 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, AutreTelephone) == 386 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, SMSAutorise) == 407 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, MasquerMDP) == 410 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, Login) == 411 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, LoginENT) == 447 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, IdentProfession) == 484 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, IdPrv) == 488 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, AdressePrivee) == 492 &&
              offsetof(TypeNetResponsableVLMAvant11_0_0, NbEnfantsEtablissement) == 504);
static_assert(sizeof(TypeNetResponsablesVLMAvant11_0_0) == 1024 &&
              offsetof(TypeNetResponsablesVLMAvant11_0_0, Responsable1) == 8 &&
              offsetof(TypeNetResponsablesVLMAvant11_0_0, Responsable2) == 516);

MK_TYPEINFO_RECORD(
    TypeNetResponsableVLMAvant11_0_0, MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Nom, &TypeInfo_ChaineCourteAnsiStockee25),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Prenoms, &TypeInfo_ChaineCourteAnsiStockee25),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Adresse1, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Adresse2, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Adresse3, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Adresse4, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, CodePostal, &TypeInfo_ChaineCourteAnsiStockee10),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Ville, &TypeInfo_ChaineCourteAnsiStockee32),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, IdentPays, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Email, &TypeInfo_ChaineCourteAnsiStockee60),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Remplissage1, &TypeInfo_Octets3),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, IdentSituation, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, IdentCivilite, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Indicateur, &TypeInfo_Byte),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, DestinataireBulletin, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, DestinataireInfosEleve, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, MotDePasse, &TypeInfo_Octets16),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, TelephoneFixe, &TypeInfo_ChaineCourteAnsiStockee20),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Indicatif, &TypeInfo_ChaineCourteAnsiStockee20),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, TelephonePortable, &TypeInfo_ChaineCourteAnsiStockee20),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, AutreTelephone, &TypeInfo_ChaineCourteAnsiStockee20),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, SMSAutorise, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, EmailAutorise, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, DestinataireInfosProfesseur, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, MasquerMDP, &TypeInfo_Boolean),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Login, &TypeInfo_Octets36),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, LoginENT, &TypeInfo_Octets36),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, Remplissage2, &TypeInfo_Octets1),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, IdentProfession, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, IdPrv, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, AdressePrivee, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, NbEnfantsACharge, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, NbEnfantsSecondDegre, &TypeInfo_Cardinal),
    MK_CHAMP(TypeNetResponsableVLMAvant11_0_0, NbEnfantsEtablissement, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetResponsablesVLMAvant11_0_0,
                   MK_CHAMP(TypeNetResponsablesVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesVLMAvant11_0_0, NumeroEREGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetResponsablesVLMAvant11_0_0, Responsable1, &TypeInfo_TypeNetResponsableVLMAvant11_0_0),
                   MK_CHAMP(TypeNetResponsablesVLMAvant11_0_0, Responsable2, &TypeInfo_TypeNetResponsableVLMAvant11_0_0));

// The group read into its temporary row (references translated, not
// required; legacy scrambled fields converted), then its guardians found or
// created among the current guardians once the row has its number.
class TNetResponsablesVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeResponsables, TypeNetResponsablesVLMAvant11_0_0,
                                 &TypeInfo_TypeNetResponsablesVLMAvant11_0_0> {
  MK_CLASSE(TNetResponsablesVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetResponsablesVLMAvant11_0_0& ANet, TypeResponsables& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurResponsables {
 public:
  // Every base below 11, whatever its product, has the table: the
  // temporary table is then added to the base object and the translator
  // "VilleDepartementAvantTarvik" registered unless it already is. Nothing
  // for any other base.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
