#include "storage/communication/NetTableCP_Entete.h"

#include "storage/common/ValeurEnumerationStockee.h"

MK_DEFINIR_CLASSE(TNetEnteteCP, TNetXiCommunProduits, nullptr)

void TNetEnteteCP::ConvertirDepuisNet(const TypeNetEnteteCP& ANet, TypeEnteteCP& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationEntete>(
      ValeurEnumerationStockee(this, AErreur, ANet.OrigineCreation, 2, u"OrigineCreation"));
  AArticle.Libelle = ANet.Libelle;
  AArticle.AfficherLeLogo = ANet.AfficherLeLogo;
  AArticle.TailleR = ANet.TailleR;
  AArticle.TailleB = ANet.TailleB;
  AArticle.AfficherLeTexte = ANet.AfficherLeTexte;
  AArticle.Proportions = ANet.Proportions;
  AArticle.AffichageADroite = ANet.AffichageADroite;
  AArticle.AffichageCadre = ANet.AffichageCadre;
  AArticle.Texte = ANet.Texte;
  AArticle.AutorisationTexte = ANet.AutorisationTexte;
  AArticle.Police = ANet.Police;
  AArticle.Height = ANet.Height;
  AArticle.Style = ANet.Style;
  AArticle.Couleur = ANet.Couleur;
  AArticle.AlignementTexte = static_cast<TypeAlignementTexte>(
      ValeurEnumerationStockee(this, AErreur, ANet.AlignementTexte, 3, u"AlignementTexte"));
  AArticle.Logo = ANet.Logo;
}

void TNetEnteteCP::ConvertirVersNet(const TypeEnteteCP& AArticle, TypeNetEnteteCP& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.OrigineCreation = static_cast<uint8_t>(AArticle.OrigineCreation);
  ANet.Libelle = AArticle.Libelle;
  ANet.AfficherLeLogo = AArticle.AfficherLeLogo;
  ANet.TailleR = AArticle.TailleR;
  ANet.TailleB = AArticle.TailleB;
  ANet.AfficherLeTexte = AArticle.AfficherLeTexte;
  ANet.Proportions = AArticle.Proportions;
  ANet.AffichageADroite = AArticle.AffichageADroite;
  ANet.AffichageCadre = AArticle.AffichageCadre;
  ANet.Texte = AArticle.Texte;
  ANet.AutorisationTexte = AArticle.AutorisationTexte;
  ANet.Police = AArticle.Police;
  ANet.Height = AArticle.Height;
  ANet.Style = AArticle.Style;
  ANet.Couleur = AArticle.Couleur;
  ANet.AlignementTexte = static_cast<uint8_t>(AArticle.AlignementTexte);
  ANet.Logo = AArticle.Logo;
}
