#include "tables/teaching/TableTrv_Entreprise.h"

#include "tables/reference/CleIndex.h"
#include "tables/reference/TableTrv_Civilite.h"
#include "tables/reference/TableTrv_CompagnieAssurance.h"
#include "tables/teaching/TableTrv_DomaineProfessionnel.h"
#include "tables/teaching/TableTrv_FonctionEntreprise.h"
#include "tables/teaching/TableTrv_SiegeSocial.h"

MK_DEFINIR_CLASSE(TXiEntreprise_Base, TXiClientServeur<TypeEntreprise>, nullptr)
MK_DEFINIR_CLASSE(TXiEntreprise, TXiEntreprise_Base, nullptr)

namespace {

TCardinalDynArray NumerosDeCle(TIndexComparaison_* AIndex, uint32_t ANumero) {
  TCardinalDynArray numeros;
  GetNumerosDeCle(AIndex, {ANumero}, numeros);
  return numeros;
}

}  // namespace

TXiEntreprise_Base::TXiEntreprise_Base(TXiCivilite* ACivilites, TXiCompagnieAssurance* ACompagniesAssurance,
                                       TXiCoordonnees* ACoordonnees, TXiDomaineProfessionnel* ADomainesProfessionnels,
                                       TXiFonctionEntreprise* AFonctionsEntreprise, TXiSiegeSocial* ASiegesSociaux)
    : FCivilites(ACivilites),
      FCompagniesAssurance(ACompagniesAssurance),
      FCoordonnees(ACoordonnees),
      FDomainesProfessionnels(ADomainesProfessionnels),
      FFonctionsEntreprise(AFonctionsEntreprise),
      FSiegesSociaux(ASiegesSociaux) {
  FIndexRaisonSociale = DeclarerIndex(false, {u"RaisonSociale"});
  FIndexEstExtrait = DeclarerIndex(false, {u"!EstExtrait"});
  FIndexSiegeSocial = DeclarerIndex(false, {u"NumeroSiegeSocial"});
  FIndexCiviliteResponsable = DeclarerIndex(false, {u"NumeroCiviliteResponsable"});
  FIndexCompagnieAssurance = DeclarerIndex(false, {u"NumeroCompagnieAssurance"});
  FIndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  FIndexDomaineProfessionnel = DeclarerIndex(false, {u"NumeroDomaineProfessionnel"});
  FIndexFonctionResponsable = DeclarerIndex(false, {u"NumeroFonctionResponsable"});
}

void TXiEntreprise_Base::DeclarerReferences() {
  TXiClientServeur<TypeEntreprise>::DeclarerReferences();
  DeclarerReference(u"NumeroCiviliteResponsable", FCivilites, true);
  DeclarerReference(u"NumeroCompagnieAssurance", FCompagniesAssurance, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroDomaineProfessionnel", FDomainesProfessionnels, true);
  DeclarerReference(u"NumeroFonctionResponsable", FFonctionsEntreprise, true);
  DeclarerReference(u"NumeroSiegeSocial", FSiegesSociaux, true);
}

TCardinalDynArray TXiEntreprise_Base::NumerosEntreprisesDeCivilite(uint32_t ANumeroCivilite) {
  return NumerosDeCle(FIndexCiviliteResponsable, ANumeroCivilite);
}

TCardinalDynArray TXiEntreprise_Base::NumerosEntreprisesDeCompagnieAssurance(uint32_t ANumeroCompagnieAssurance) {
  return NumerosDeCle(FIndexCompagnieAssurance, ANumeroCompagnieAssurance);
}

TCardinalDynArray TXiEntreprise_Base::NumerosEntreprisesDeDomaineProfessionnel(uint32_t ANumeroDomaineProfessionnel) {
  return NumerosDeCle(FIndexDomaineProfessionnel, ANumeroDomaineProfessionnel);
}

TCardinalDynArray TXiEntreprise_Base::NumerosEntreprisesDeSiegeSocial(uint32_t ANumeroSiegeSocial) {
  return NumerosDeCle(FIndexSiegeSocial, ANumeroSiegeSocial);
}

void TXiEntreprise_Base::GetCoordonnees(uint32_t ANumeroEntreprise, TypeCoordonnees& ACoordonnees) {
  const uint32_t coordonnees =
      ArticleExiste(ANumeroEntreprise)
          ? static_cast<const TypeEntreprise*>(RecordDeNumero(ANumeroEntreprise))->NumeroCoordonnees
          : 0;
  if (!FCoordonnees->TryLireArticle(coordonnees, ACoordonnees)) FCoordonnees->InitialiserArticle(ACoordonnees);
}

TXiEntreprise::TXiEntreprise(TXiCivilite* ACivilites, TXiCompagnieAssurance* ACompagniesAssurance,
                             TXiCoordonnees* ACoordonnees, TXiDomaineProfessionnel* ADomainesProfessionnels,
                             TXiFonctionEntreprise* AFonctionsEntreprise, TXiSiegeSocial* ASiegesSociaux)
    : TXiEntreprise_Base(ACivilites, ACompagniesAssurance, ACoordonnees, ADomainesProfessionnels, AFonctionsEntreprise,
                         ASiegesSociaux) {}

void TXiEntreprise::InitialiserArticle(TypeEntreprise& AArticle) {
  TXiEntreprise_Base::InitialiserArticle(AArticle);
  AArticle.EstExtrait = true;
}
