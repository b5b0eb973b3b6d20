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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableCP_LettreEnvoyee.h"

class TXiEnteteCP;
class TXiFichierExterne;
class TXiLettreTypeCP;

// Current record, 62 bytes as stored (each text counts 4).
struct TypeNetLettreEnvoyeeCP {
  uint32_t Ident;
  int32_t _GenreDestinataire;
  Chaine NomDestinataire;
  uint32_t IdentDestinataire;
  int32_t _GenreCible;
  Chaine NomCible;
  Chaine NomClasseCible;
  uint32_t IdentCible;
  int32_t _Categorie;
  TDateTime DateEnvoi;
  uint32_t IdentFichierExterne;
  Chaine LibelleLettreType;
  uint32_t IdentLettreType;
  TypeProduitMessage ProduitEnvoyeur;
  uint32_t IdentEntete;
  TypeMediaLettreEnvoyee Media;
};
MK_TYPEINFO_RECORD(TypeNetLettreEnvoyeeCP, MK_CHAMP(TypeNetLettreEnvoyeeCP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, _GenreDestinataire, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, NomDestinataire, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, IdentDestinataire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, _GenreCible, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, NomCible, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, NomClasseCible, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, IdentCible, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, _Categorie, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, DateEnvoi, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, IdentFichierExterne, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, LibelleLettreType, &TypeInfo_String),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, IdentLettreType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, ProduitEnvoyeur, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, IdentEntete, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetLettreEnvoyeeCP, Media, &TypeInfo_TypeMediaLettreEnvoyee));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetLettreEnvoyeeCP) == 62);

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
