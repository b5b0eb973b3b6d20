#include "storage/communication/NetTableCP_MailType.h"


MK_DEFINIR_CLASSE(TNetMailTypeCP, TNetXiCommunProduits, nullptr)

void TNetMailTypeCP::ConvertirDepuisNet(const TypeNetMailTypeCP& ANet, TypeMailTypeCP& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle._OrigineCreation = ANet._OrigineCreation;
  AArticle._Categorie = ANet._Categorie;
  AArticle.Libelle = ANet.Libelle;
  AArticle.Objet = ANet.Objet;
  AArticle.Texte = ANet.Texte;
  AArticle.ProduitsUtilisateurs = ANet.ProduitsUtilisateurs;
  AArticle._OptionsVisibilite = ANet._OptionsVisibilite;
}

void TNetMailTypeCP::ConvertirVersNet(const TypeMailTypeCP& AArticle, TypeNetMailTypeCP& ANet,
                                      IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet._OrigineCreation = AArticle._OrigineCreation;
  ANet._Categorie = AArticle._Categorie;
  ANet.Libelle = AArticle.Libelle;
  ANet.Objet = AArticle.Objet;
  ANet.Texte = AArticle.Texte;
  ANet.ProduitsUtilisateurs = AArticle.ProduitsUtilisateurs;
  ANet._OptionsVisibilite = AArticle._OptionsVisibilite;
}
