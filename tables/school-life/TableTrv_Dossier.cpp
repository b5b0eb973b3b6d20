#include "tables/school-life/TableTrv_Dossier.h"

#include <vector>

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_ActeurDossier.h"
#include "tables/school-life/TableTrv_LieuDossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"

MK_DEFINIR_CLASSE(TXiDossier_Base, TXiClientServeur<TypeDossier>, nullptr)
MK_DEFINIR_CLASSE(TXiDossier, TXiDossier_Base, nullptr)

namespace {

TCardinalDynArray NumerosDeCle(TIndexComparaison_* AIndex, uint32_t ANumero) {
  TCardinalDynArray numeros;
  GetNumerosDeCle(AIndex, {ANumero}, numeros);
  return numeros;
}

}  // namespace

TXiDossier_Base::TXiDossier_Base(TXiActeurDossier* AActeurs, TXiEleve* AEleves, TXiLieuDossier* ALieux,
                                 TXiObjetDossier* AObjets, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs)
    : FActeurs(AActeurs),
      FEleves(AEleves),
      FLieux(ALieux),
      FObjets(AObjets),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs) {
  FIndexEleveDate = DeclarerIndex(false, {u"NumeroEleve", u"DateDossier"});
  FIndexExtraitEleveDate = DeclarerIndex(false, {u"!EstExtrait", u"NumeroEleve", u"DateDossier"});
  FIndexExtraitDateEleve = DeclarerIndex(false, {u"!EstExtrait", u"DateDossier", u"NumeroEleve"});
  FIndexTemoin = DeclarerIndex(false, {u"NumeroTemoin"});
  FIndexVictime = DeclarerIndex(false, {u"NumeroVictime"});
  FIndexLieu = DeclarerIndex(false, {u"NumeroLieuDossier"});
  FIndexObjet = DeclarerIndex(false, {u"NumeroObjetDossier"});
  FIndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
  FIndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiDossier_Base::DeclarerReferences() {
  TXiClientServeur<TypeDossier>::DeclarerReferences();
  DeclarerReference(u"NumeroTemoin", FActeurs, true);
  DeclarerReference(u"NumeroVictime", FActeurs, true);
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLieuDossier", FLieux, true);
  DeclarerReference(u"NumeroObjetDossier", FObjets, false);
  DeclarerReference(u"NumeroPersonnel", FPersonnels, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
}

TXiDossier::TXiDossier(TXiActeurDossier* AActeurs, TXiEleve* AEleves, TXiLieuDossier* ALieux, TXiObjetDossier* AObjets,
                       TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs)
    : TXiDossier_Base(AActeurs, AEleves, ALieux, AObjets, APersonnels, AProfesseurs) {}

void TXiDossier::InitialiserArticle(TypeDossier& AArticle) {
  TXiDossier_Base::InitialiserArticle(AArticle);
  AArticle.Deploye = true;
  AArticle.EstExtrait = true;
}

TCardinalDynArray TXiDossier::NumerosDossiersDEleve(uint32_t ANumeroEleve) {
  return NumerosDeCle(FIndexEleveDate, ANumeroEleve);
}

TCardinalDynArray TXiDossier::NumerosDossiersDeTemoin(uint32_t ANumero) { return NumerosDeCle(FIndexTemoin, ANumero); }

TCardinalDynArray TXiDossier::NumerosDossiersDeVictime(uint32_t ANumero) {
  return NumerosDeCle(FIndexVictime, ANumero);
}

TCardinalDynArray TXiDossier::NumerosDossiersDeLieu(uint32_t ANumero) { return NumerosDeCle(FIndexLieu, ANumero); }

TCardinalDynArray TXiDossier::NumerosDossiersDObjet(uint32_t ANumero) { return NumerosDeCle(FIndexObjet, ANumero); }

TCardinalDynArray TXiDossier::NumerosDossiersDePersonnel(uint32_t ANumero) {
  return NumerosDeCle(FIndexPersonnel, ANumero);
}

TCardinalDynArray TXiDossier::NumerosDossiersDeProfesseur(uint32_t ANumero) {
  return NumerosDeCle(FIndexProfesseur, ANumero);
}

TCardinalDynArray TXiDossier::NumerosDossiersComportementDePlusDUnAn() {
  const TDateTime aujourdhui = Date();
  // 01/01/0001, the first date the calendar counts: a date from the main
  // server outside the calendar (or no date) makes no file a year old.
  constexpr TDateTime cPremiereDate = -693593.0;
  // The table walks its numbers in ascending order, which is the order the
  // services expect.
  std::vector<uint32_t> gardes;
  for (uint32_t numero : *this) {
    const TypeDossier* dossier = static_cast<const TypeDossier*>(RecordDeNumero(numero));
    if (dossier->GenreCategorieDossier != CD_Comportement) continue;
    const TDateTime date = dossier->DateDossier;
    if (!(date >= cPremiereDate && date < aujourdhui)) continue;
    if (aujourdhui > IncMonth(date, 12)) gardes.push_back(numero);
  }
  TCardinalDynArray numeros(static_cast<int32_t>(gardes.size()));
  uint32_t* p = numeros.Modifiable();
  for (uint32_t numero : gardes) *p++ = numero;
  return numeros;
}
