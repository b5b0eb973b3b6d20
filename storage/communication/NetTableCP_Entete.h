#pragma once
// Stored form of the document headers shared by every product (ENTETE): a
// logo with its display settings and five text lines with their fonts,
// sizes, styles and colours, every field copied both ways. An origin or an
// alignment the program does not know is reported and read as the first
// value. Layout: storage/communication/format-entete-informationbase.md. Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/NetXiCommunProduits.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/communication/TableCP_Entete.h"

// 100 bytes as stored: each text and the logo count 4.
struct TypeNetEnteteCP {
  uint32_t Ident;
  uint8_t OrigineCreation;
  Chaine Libelle;
  Boolean AfficherLeLogo;
  uint32_t TailleR;
  uint32_t TailleB;
  Boolean AfficherLeTexte;
  Boolean Proportions;
  Boolean AffichageADroite;
  Boolean AffichageCadre;
  TypeLogoTexte Texte;
  TypeLogoAutorisationTexte AutorisationTexte;
  TypeLogoPolice Police;
  TypeLogoTaille Height;
  TypeLogoStyle Style;
  TypeLogoCouleur Couleur;
  uint8_t AlignementTexte;
  std::vector<uint8_t> Logo;
};
MK_TYPEINFO_RECORD(TypeNetEnteteCP, MK_CHAMP(TypeNetEnteteCP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEnteteCP, OrigineCreation, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEnteteCP, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetEnteteCP, AfficherLeLogo, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEnteteCP, TailleR, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEnteteCP, TailleB, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEnteteCP, AfficherLeTexte, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEnteteCP, Proportions, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEnteteCP, AffichageADroite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEnteteCP, AffichageCadre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetEnteteCP, Texte, &TypeInfo_TypeLogoTexte),
                   MK_CHAMP(TypeNetEnteteCP, AutorisationTexte, &TypeInfo_TypeLogoAutorisationTexte),
                   MK_CHAMP(TypeNetEnteteCP, Police, &TypeInfo_TypeLogoPolice),
                   MK_CHAMP(TypeNetEnteteCP, Height, &TypeInfo_TypeLogoTaille),
                   MK_CHAMP(TypeNetEnteteCP, Style, &TypeInfo_TypeLogoStyle),
                   MK_CHAMP(TypeNetEnteteCP, Couleur, &TypeInfo_TypeLogoCouleur),
                   MK_CHAMP(TypeNetEnteteCP, AlignementTexte, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetEnteteCP, Logo, &TypeInfo_TypeEnteteCP_Logo));
// The two arrays of texts count 4 bytes a text, not their in-memory width.
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEnteteCP) - TypeInfo_TypeLogoTexte.Taille -
                  TypeInfo_TypeLogoPolice.Taille + 5 * 4 + 2 * 4 ==
              100);

class TNetEnteteCP : public TNetXiCommunProduitsType<TypeEnteteCP, TypeNetEnteteCP, &TypeInfo_TypeNetEnteteCP> {
  MK_CLASSE(TNetEnteteCP);

 public:
  using TNetXiCommunProduitsType::TNetXiCommunProduitsType;
  void ConvertirDepuisNet(const TypeNetEnteteCP& ANet, TypeEnteteCP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeEnteteCP& AArticle, TypeNetEnteteCP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};
