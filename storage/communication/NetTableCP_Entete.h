#pragma once
// Stored form of the document headers shared by every product (ENTETE): a
// logo with its display settings and five text lines with their fonts,
// sizes, styles and colours, every field copied both ways. An origin or an
// alignment the program does not know is reported and read as the first
// value. Layout: storage/communication/format-entete-informationbase.md. Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/NetXiCommunProduits.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableCP_Entete.h"

// 100 bytes as stored: each text and the logo count 4.
#define MK_CHAMPS_TypeNetEnteteCP(CHAMP)                                                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                               \
  CHAMP(uint8_t, OrigineCreation, &TypeInfo_Byte, Main)                                           \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                 \
  CHAMP(Boolean, AfficherLeLogo, &TypeInfo_Boolean, Copie)                                        \
  CHAMP(uint32_t, TailleR, &TypeInfo_Cardinal, Copie)                                             \
  CHAMP(uint32_t, TailleB, &TypeInfo_Cardinal, Copie)                                             \
  CHAMP(Boolean, AfficherLeTexte, &TypeInfo_Boolean, Copie)                                       \
  CHAMP(Boolean, Proportions, &TypeInfo_Boolean, Copie)                                           \
  CHAMP(Boolean, AffichageADroite, &TypeInfo_Boolean, Copie)                                      \
  CHAMP(Boolean, AffichageCadre, &TypeInfo_Boolean, Copie)                                        \
  CHAMP(TypeLogoTexte, Texte, &TypeInfo_TypeLogoTexte, Copie)                                     \
  CHAMP(TypeLogoAutorisationTexte, AutorisationTexte, &TypeInfo_TypeLogoAutorisationTexte, Copie) \
  CHAMP(TypeLogoPolice, Police, &TypeInfo_TypeLogoPolice, Copie)                                  \
  CHAMP(TypeLogoTaille, Height, &TypeInfo_TypeLogoTaille, Copie)                                  \
  CHAMP(TypeLogoStyle, Style, &TypeInfo_TypeLogoStyle, Copie)                                     \
  CHAMP(TypeLogoCouleur, Couleur, &TypeInfo_TypeLogoCouleur, Copie)                               \
  CHAMP(uint8_t, AlignementTexte, &TypeInfo_Byte, Main)                                           \
  CHAMP(std::vector<uint8_t>, Logo, &TypeInfo_TypeEnteteCP_Logo, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetEnteteCP, 296);
// The two arrays of texts count 4 bytes a text, not their in-memory width.

class TNetEnteteCP : public TNetXiCommunProduitsType<TypeEnteteCP, TypeNetEnteteCP, &TypeInfo_TypeNetEnteteCP> {
  MK_CLASSE(TNetEnteteCP);

 public:
  using TNetXiCommunProduitsType::TNetXiCommunProduitsType;
  void ConvertirDepuisNet(const TypeNetEnteteCP& ANet, TypeEnteteCP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEnteteCP& AArticle, TypeNetEnteteCP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};
