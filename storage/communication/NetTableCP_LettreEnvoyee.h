#pragma once
// Stored form of the sent letters in the layer common to the products
// (LETTREENVOYEE, file ".ENV"), current record: every field copied by name,
// the archived document (an external file, required), the template and the
// letter header (0 allowed) referred to by ident. The people a letter went
// to and is about live in tables of the school layer only: their references
// are translated by the school layer's mapping (NetTableTrv_LettreEnvoyee),
// which also reads the products' older records.
// Layouts and examples: storage/communication/format-courriers.md. Main thread only.
#include <cstdint>

#include "datacore/NetXiCommunProduits.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableCP_LettreEnvoyee.h"

class TXiEnteteCP;
class TXiFichierExterne;
class TXiLettreTypeCP;

// Current record, 62 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetLettreEnvoyeeCP(CHAMP)                     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                 \
  CHAMP(int32_t, _GenreDestinataire, &TypeInfo_Integer, Copie)      \
  CHAMP(Chaine, NomDestinataire, &TypeInfo_String, Copie)           \
  CHAMP(uint32_t, IdentDestinataire, &TypeInfo_Cardinal, Main)      \
  CHAMP(int32_t, _GenreCible, &TypeInfo_Integer, Copie)             \
  CHAMP(Chaine, NomCible, &TypeInfo_String, Copie)                  \
  CHAMP(Chaine, NomClasseCible, &TypeInfo_String, Copie)            \
  CHAMP(uint32_t, IdentCible, &TypeInfo_Cardinal, Main)             \
  CHAMP(int32_t, _Categorie, &TypeInfo_Integer, Copie)              \
  CHAMP(TDateTime, DateEnvoi, &TypeInfo_TDateTime, Copie)           \
  CHAMP(uint32_t, IdentFichierExterne, &TypeInfo_Cardinal, Main)    \
  CHAMP(Chaine, LibelleLettreType, &TypeInfo_String, Copie)         \
  CHAMP(uint32_t, IdentLettreType, &TypeInfo_Cardinal, Main)        \
  CHAMP(TypeProduitMessage, ProduitEnvoyeur, &TypeInfo_Byte, Copie) \
  CHAMP(uint32_t, IdentEntete, &TypeInfo_Cardinal, Main)            \
  CHAMP(TypeMediaLettreEnvoyee, Media, &TypeInfo_TypeMediaLettreEnvoyee, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetLettreEnvoyeeCP, 62);

class TNetLettreEnvoyeeCP : public TNetXiCommunProduitsType<TypeLettreEnvoyeeCP, TypeNetLettreEnvoyeeCP,
                                                            &TypeInfo_TypeNetLettreEnvoyeeCP> {
  MK_CLASSE(TNetLettreEnvoyeeCP);

 public:
  // Keeps the base object's external-file, letter-template and
  // letter-header tables (nil when the base object has none).
  TNetLettreEnvoyeeCP(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                      TXiClientServeur_* ATable, TBaseXi* ABaseXi);

  void ConvertirDepuisNet(const TypeNetLettreEnvoyeeCP& ANet, TypeLettreEnvoyeeCP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeLettreEnvoyeeCP& AArticle, TypeNetLettreEnvoyeeCP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;

  // The recipient's and the target's numbers from their stored idents, and
  // back, by their kinds; failures go to AErreur.
  virtual void TraduireIndividusVersArticle(const TypeNetLettreEnvoyeeCP& ANet, TypeLettreEnvoyeeCP& AArticle,
                                            IPtr<IResultat>& AErreur) = 0;
  virtual void TraduireIndividusVersNet(const TypeLettreEnvoyeeCP& AArticle, TypeNetLettreEnvoyeeCP& ANet,
                                        IPtr<IResultat>& AErreur) = 0;

 private:
  TXiFichierExterne* FFichiersExternes;  // not owned
  TXiLettreTypeCP* FLettresTypes;        // not owned
  TXiEnteteCP* FEntetes;                 // not owned
};
