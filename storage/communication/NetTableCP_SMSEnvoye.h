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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableCP_SMSEnvoye.h"

class TXiSMSTypeCP;

// Current record, 78 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetSMSEnvoyeCP(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(Chaine, JVSMID, &TypeInfo_String, Copie)                    \
  CHAMP(TDateTime, DateEnvoi, &TypeInfo_TDateTime, Copie)           \
  CHAMP(int32_t, _GenreCible, &TypeInfo_Integer, Copie)             \
  CHAMP(Chaine, NomCible, &TypeInfo_String, Copie)                  \
  CHAMP(Chaine, NomClasseCible, &TypeInfo_String, Copie)            \
  CHAMP(uint32_t, IdentCible, &TypeInfo_Cardinal, Main)             \
  CHAMP(int32_t, _GenreDestinataire, &TypeInfo_Integer, Copie)      \
  CHAMP(Chaine, NomDestinataire, &TypeInfo_String, Copie)           \
  CHAMP(Chaine, TelDestinataire, &TypeInfo_String, Copie)           \
  CHAMP(uint32_t, IdentDestinataire, &TypeInfo_Cardinal, Main)      \
  CHAMP(Chaine, LibelleSMSType, &TypeInfo_String, Copie)            \
  CHAMP(uint32_t, IdentSMSType, &TypeInfo_Cardinal, Main)           \
  CHAMP(Chaine, Texte, &TypeInfo_String, Copie)                     \
  CHAMP(int32_t, CodeStatut, &TypeInfo_Integer, Copie)              \
  CHAMP(Chaine, Erreur, &TypeInfo_String, Copie)                    \
  CHAMP(double, Cout, &TypeInfo_Double, Copie)                      \
  CHAMP(TypeProduitMessage, ProduitEnvoyeur, &TypeInfo_Byte, Copie) \
  CHAMP(Boolean, EstExtrait, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSMSEnvoyeCP, 78);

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
