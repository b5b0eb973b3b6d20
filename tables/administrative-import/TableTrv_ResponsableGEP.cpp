#include "tables/administrative-import/TableTrv_ResponsableGEP.h"

#include "datacore/IndexXi.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Profession.h"
#include "tables/people/TableTrv_Situation.h"

MK_DEFINIR_CLASSE(TXiResponsableGEP_Base, TXiClientServeur<TypeResponsableGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiResponsableGEP, TXiResponsableGEP_Base, nullptr)

// The record has no ident: no ident index.
TXiResponsableGEP_Base::TXiResponsableGEP_Base(TXiCivilite* ACivilites, TXiPays* APays, TXiProfession* AProfessions,
                                               TXiSituation* ASituations)
    : TXiClientServeur<TypeResponsableGEP>(modeNonIndexe),
      FCivilites(ACivilites),
      FPays(APays),
      FProfessions(AProfessions),
      FSituations(ASituations) {
  FIndexNomPrenomsAdresseCivilite = DeclarerIndex(true, {u"Nom", u"Prenoms", u"Adresse1", u"NumeroCivilite"});
  FIndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  FIndexPays = DeclarerIndex(false, {u"NumeroPays"});
  FIndexProfession = DeclarerIndex(false, {u"NumeroProfession"});
  FIndexSituation = DeclarerIndex(false, {u"NumeroSituation"});
}

void TXiResponsableGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeResponsableGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroPays", FPays, true);
  DeclarerReference(u"NumeroProfession", FProfessions, true);
  DeclarerReference(u"NumeroSituation", FSituations, true);
}

TXiResponsableGEP::TXiResponsableGEP(TXiCivilite* ACivilites, TXiPays* APays, TXiProfession* AProfessions,
                                     TXiSituation* ASituations)
    : TXiResponsableGEP_Base(ACivilites, APays, AProfessions, ASituations) {}

void TXiResponsableGEP::InitialiserArticle(TypeResponsableGEP& AArticle) {
  TXiResponsableGEP_Base::InitialiserArticle(AArticle);
  AArticle.IdPrv = 4294967295u;
}

uint32_t TXiResponsableGEP::NumeroResponsableGEP(const Chaine& ANom, const Chaine& APrenoms, const Chaine& AAdresse1,
                                                 uint32_t ANumeroCivilite) {
  return NumeroDeCle(FIndexNomPrenomsAdresseCivilite, {ANom, APrenoms, AAdresse1, ANumeroCivilite});
}

uint32_t TXiResponsableGEP::ChercherResponsableGEP(const Chaine& ANom, const Chaine& APrenoms,
                                                   const Chaine& AAdresse1, uint32_t ANumeroCivilite,
                                                   bool AToleranteAuxAccents) {
  if (!AToleranteAuxAccents) return NumeroResponsableGEP(ANom, APrenoms, AAdresse1, ANumeroCivilite);
  const Chaine nom = TexteCleSansAccents(ANom);
  const Chaine prenoms = TexteCleSansAccents(APrenoms);
  const Chaine adresse1 = TexteCleSansAccents(AAdresse1);
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexNomPrenomsAdresseCivilite, {nom, prenoms, adresse1, ANumeroCivilite});
  // Only the first guardian at or after the key is looked at.
  if (!ParcoursSuivant(parcours)) return 0;
  const uint32_t numero = parcours.NumeroCourant;
  if (!TextesEgauxSansAccents(FIndexNomPrenomsAdresseCivilite, numero, {ANom, APrenoms, AAdresse1}, true)) return 0;
  return static_cast<const TypeResponsableGEP*>(RecordDeNumero(numero))->NumeroCivilite == ANumeroCivilite ? numero
                                                                                                           : 0;
}

TypeListeCardinal TXiResponsableGEP::NumerosResponsablesDeCivilite(uint32_t ANumeroCivilite) {
  return ListeNumerosDeCle(FIndexCivilite, {ANumeroCivilite});
}

TypeListeCardinal TXiResponsableGEP::NumerosResponsablesDePays(uint32_t ANumeroPays) {
  return ListeNumerosDeCle(FIndexPays, {ANumeroPays});
}

TypeListeCardinal TXiResponsableGEP::NumerosResponsablesDeProfession(uint32_t ANumeroProfession) {
  return ListeNumerosDeCle(FIndexProfession, {ANumeroProfession});
}

TypeListeCardinal TXiResponsableGEP::NumerosResponsablesDeSituation(uint32_t ANumeroSituation) {
  return ListeNumerosDeCle(FIndexSituation, {ANumeroSituation});
}
