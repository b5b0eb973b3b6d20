#include "tables/communication/GestionNetTableLiveEdu.h"

void TGestionNetTableLiveEdu::DeserialiserArticle(const TypeNetLiveEdu& AStocke, TypeLiveEdu& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = AStocke.Ident;
  AArticle.Email = AStocke.Email;
  AArticle.MotDePasse = AStocke.MotDePasse;
  AArticle.Guid = AStocke.Guid;
  AArticle.Etat = AStocke.Etat;
  AArticle.Details = AStocke.Details;
}

void TGestionNetTableLiveEdu::SerialiserArticle(const TypeLiveEdu& AArticle, TypeNetLiveEdu& AStocke,
                                                IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  AStocke = TypeNetLiveEdu{};
  AStocke.Ident = AArticle.Ident;
  AStocke.Email = AArticle.Email;
  AStocke.MotDePasse = AArticle.MotDePasse;
  AStocke.Guid = AArticle.Guid;
  AStocke.Etat = AArticle.Etat;
  AStocke.Details = AArticle.Details;
}
