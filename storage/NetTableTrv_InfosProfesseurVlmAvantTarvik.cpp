#include "storage/NetTableTrv_InfosProfesseurVlmAvantTarvik.h"

MK_DEFINIR_CLASSE(TXiInfosProfesseurVlmAvantTarvik, TXiClientServeur<TypeInfosProfesseurVlmAvantTarvik>, nullptr)

void TXiInfosProfesseurVlmAvantTarvik::InitialiserArticle(TypeInfosProfesseurVlmAvantTarvik& AArticle) {
  TXiClientServeur<TypeInfosProfesseurVlmAvantTarvik>::InitialiserArticle(AArticle);
  AArticle.DateDerniereTentativeAuthentification = Now();
}
