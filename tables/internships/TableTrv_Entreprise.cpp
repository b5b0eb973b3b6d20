#include "tables/internships/TableTrv_Entreprise.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/internships/TableTrv_DomaineProfessionnel.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/internships/TableTrv_SiegeSocial.h"

MK_DEFINIR_CLASSE(TXiEntreprise_Base, TXiClientServeur<TypeEntreprise>, nullptr)
MK_DEFINIR_CLASSE(TXiEntreprise, TXiEntreprise_Base, nullptr)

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
  return TableauNumerosDeCle(FIndexCiviliteResponsable, {ANumeroCivilite});
}

TCardinalDynArray TXiEntreprise_Base::NumerosEntreprisesDeCompagnieAssurance(uint32_t ANumeroCompagnieAssurance) {
  return TableauNumerosDeCle(FIndexCompagnieAssurance, {ANumeroCompagnieAssurance});
}

TCardinalDynArray TXiEntreprise_Base::NumerosEntreprisesDeDomaineProfessionnel(uint32_t ANumeroDomaineProfessionnel) {
  return TableauNumerosDeCle(FIndexDomaineProfessionnel, {ANumeroDomaineProfessionnel});
}

TCardinalDynArray TXiEntreprise_Base::NumerosEntreprisesDeSiegeSocial(uint32_t ANumeroSiegeSocial) {
  return TableauNumerosDeCle(FIndexSiegeSocial, {ANumeroSiegeSocial});
}

void TXiEntreprise_Base::GetCoordonnees(uint32_t ANumeroEntreprise, TypeCoordonnees& ACoordonnees) {
  LireLieeOuDefaut(*this, ANumeroEntreprise, &TypeEntreprise::NumeroCoordonnees, *FCoordonnees, ACoordonnees);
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
