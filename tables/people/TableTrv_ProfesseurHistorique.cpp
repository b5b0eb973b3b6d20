#include "tables/people/TableTrv_ProfesseurHistorique.h"

#include "foundation/ChaineUtil.h"
#include "platform/Encodage.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Civilite.h"

MK_DEFINIR_CLASSE(TXiProfesseurHistorique_Base, TXiClientServeur<TypeProfesseurHistorique>, nullptr)
MK_DEFINIR_CLASSE(TXiProfesseurHistorique, TXiProfesseurHistorique_Base, nullptr)

TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base(TXiCivilite* ACivilites) : FCivilites(ACivilites) {
  FIndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  FIndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
}

void TXiProfesseurHistorique_Base::DeclarerReferences() {
  TXiClientServeur<TypeProfesseurHistorique>::DeclarerReferences();
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
}

uint32_t TXiProfesseurHistorique_Base::NumeroProfesseurHistorique(const Chaine& ANom, const Chaine& APrenom) {
  return NumeroDeCle(FIndexNomPrenom, {ANom, APrenom});
}

uint32_t TXiProfesseurHistorique_Base::ChercherProfesseurHistorique(const Chaine& ANom, const Chaine& APrenom,
                                                                    bool ASansAccents) {
  if (!ASansAccents) return NumeroProfesseurHistorique(ANom, APrenom);
  // The accent-free pair sorts at or just before the accented names it
  // stands for: one row is examined, never a walk of the index.
  TypeProfesseurHistorique cle{};
  cle.Nom = ChaineUtil::FiltrerParEncodage(ANom, TEncoding::ASCII());
  cle.Prenom = ChaineUtil::FiltrerParEncodage(APrenom, TEncoding::ASCII());
  TParcoursIndex parcours;
  InitParcoursIndexDepuisCle(parcours, FIndexNomPrenom, &cle, 2);
  TypeProfesseurHistorique professeur;
  if (!ParcoursSuivantEtLire(parcours, professeur)) return 0;
  if (ChaineUtil::ComparerSansAccents(professeur.Nom, ANom) == 0 &&
      ChaineUtil::ComparerSansAccents(professeur.Prenom, APrenom) == 0)
    return parcours.NumeroCourant;
  return 0;
}

uint32_t TXiProfesseurHistorique_Base::NumeroProfesseurHistorique(const Chaine& ANom, const Chaine& APrenom,
                                                                  bool AInsensible) {
  if (!AInsensible) return NumeroProfesseurHistorique(ANom, APrenom);
  // A letter that ASCII cannot hold moves the reduced pair away from the
  // row it stands for: the rows are walked rather than sought. There are
  // few former teachers.
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, FIndexNomPrenom);
  TypeProfesseurHistorique professeur;
  while (ParcoursSuivantEtLire(parcours, professeur))
    if (ChaineUtil::ComparerSansAccents(professeur.Nom, ANom) == 0 &&
        ChaineUtil::ComparerSansAccents(professeur.Prenom, APrenom) == 0)
      return parcours.NumeroCourant;
  return 0;
}

TXiProfesseurHistorique::TXiProfesseurHistorique(TXiCivilite* ACivilites) : TXiProfesseurHistorique_Base(ACivilites) {}
