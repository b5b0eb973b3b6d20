#pragma once
// Stored form of the sent SMS in the layer common to the products
// (SMSENVOYE, file ".SMS"), current record: every field copied by name and
// the SMS template referred to by ident (0 allowed). The people an SMS went
// to and is about live in tables of the school layer only: their references
// are translated by the school layer's mapping (NetTableTrv_SMSEnvoye),
// which also reads the products' older records.
// Layouts and examples: storage/communication/format-courriers.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiCommunProduits.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableCP_SMSEnvoye.h"

class TXiSMSTypeCP;

// Current record, 78 bytes as stored (each text counts 4).
struct TypeNetSMSEnvoyeCP {
  uint32_t Ident;
  Chaine JVSMID;
  TDateTime DateEnvoi;
  int32_t _GenreCible;
  Chaine NomCible;
  Chaine NomClasseCible;
  uint32_t IdentCible;
  int32_t _GenreDestinataire;
  Chaine NomDestinataire;
  Chaine TelDestinataire;
  uint32_t IdentDestinataire;
  Chaine LibelleSMSType;
  uint32_t IdentSMSType;
  Chaine Texte;
  int32_t CodeStatut;
  Chaine Erreur;
  double Cout;
  TypeProduitMessage ProduitEnvoyeur;
  Boolean EstExtrait;
};
MK_TYPEINFO_RECORD(TypeNetSMSEnvoyeCP, MK_CHAMP(TypeNetSMSEnvoyeCP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, JVSMID, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, DateEnvoi, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, _GenreCible, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, NomCible, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, NomClasseCible, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, IdentCible, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, _GenreDestinataire, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, NomDestinataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, TelDestinataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, IdentDestinataire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, LibelleSMSType, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, IdentSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, Texte, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, CodeStatut, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, Erreur, &TypeInfo_String),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, Cout, &TypeInfo_Double),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, ProduitEnvoyeur, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetSMSEnvoyeCP, EstExtrait, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSMSEnvoyeCP) == 78);

class TNetSMSEnvoyeCP
    : public TNetXiCommunProduitsType<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeCP, &TypeInfo_TypeNetSMSEnvoyeCP> {
  MK_CLASSE(TNetSMSEnvoyeCP);

 public:
  // Keeps the base object's SMS-template table (nil when it has none).
  TNetSMSEnvoyeCP(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                  TXiClientServeur_* ATable, TBaseXi* ABaseXi);

  void ConvertirDepuisNet(const TypeNetSMSEnvoyeCP& ANet, TypeSMSEnvoyeCP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;

  // The recipient's and the target's numbers from their stored idents, and
  // back, by their kinds; failures go to AErreur.
  virtual void TraduireIndividusVersArticle(const TypeNetSMSEnvoyeCP& ANet, TypeSMSEnvoyeCP& AArticle,
                                            IPtr<IResultat>& AErreur) = 0;
  virtual void TraduireIndividusVersNet(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& ANet,
                                        IPtr<IResultat>& AErreur) = 0;

 private:
  TXiSMSTypeCP* FSMSTypes;  // not owned
};
