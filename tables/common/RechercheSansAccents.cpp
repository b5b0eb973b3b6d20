#include "tables/common/RechercheSansAccents.h"

#include <vector>

#include "foundation/ChaineUtil.h"
#include "foundation/InfosChamps.h"
#include "platform/Chaines.h"
#include "platform/Encodage.h"
#include "platform/Format.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RessourcesTablesReference.h"

Chaine TexteCleSansAccents(ChaineVue ATexte) { return ChaineUtil::FiltrerParEncodage(ATexte, TEncoding::ASCII()); }

bool InitParcoursSansAccents(TParcoursIndex& AParcours, TIndexComparaison_* AIndex,
                             std::initializer_list<ChaineVue> ATextes) {
  std::vector<Chaine> textes;
  textes.reserve(ATextes.size());
  for (ChaineVue texte : ATextes) textes.push_back(TexteCleSansAccents(texte));
  std::vector<TValeurCle> valeurs(textes.begin(), textes.end());
  const TCleIndex cle(AIndex, valeurs.data(), static_cast<int32_t>(valeurs.size()));
  return InitParcoursIndexDepuisCle(AParcours, AIndex, cle.Record(), cle.NbChamps());
}

bool TextesEgauxSansAccents(TIndexComparaison_* AIndex, uint32_t ANumero, std::initializer_list<ChaineVue> ATextes,
                            bool ARogner) {
  const TXi* xi = AIndex->Xi();
  if (!xi->ArticleExiste(ANumero)) return false;
  const auto* record = static_cast<const uint8_t*>(xi->RecordDeNumero(ANumero));
  const TTableauInfosChamps& champs = AIndex->ChampsCompares();
  if (ATextes.size() > champs.size())
    throw EArgumentException(Format(LoadResString(rsCleTropLongue), {static_cast<int32_t>(ATextes.size()),
                                                                     AIndex->ToString(),
                                                                     static_cast<int32_t>(champs.size())}));
  size_t i = 0;
  for (ChaineVue texte : ATextes) {
    const TInfoChamp* champ = champs[i++];
    const TTypeInfo* type = champ != nullptr ? champ->TypeInfo() : nullptr;
    if (type == nullptr || (type->Kind != tkUString && type->Kind != tkWString))
      throw EArgumentException(
          Format(LoadResString(rsValeurCleIncompatible), {champ != nullptr ? champ->NomChamp() : Chaine(u"?")}));
    const Chaine& valeur = *reinterpret_cast<const Chaine*>(record + champ->Offset());
    const int32_t comparaison = ARogner ? ChaineUtil::ComparerSansAccents(Trim(valeur), Trim(texte))
                                        : ChaineUtil::ComparerSansAccents(valeur, texte);
    if (comparaison != 0) return false;
  }
  return true;
}

uint32_t NumeroSansAccents(TIndexComparaison_* AIndex, std::initializer_list<ChaineVue> ATextes, bool ARogner) {
  TParcoursIndex parcours;
  InitParcoursSansAccents(parcours, AIndex, ATextes);
  if (!ParcoursSuivant(parcours)) return 0;
  return TextesEgauxSansAccents(AIndex, parcours.NumeroCourant, ATextes, ARogner) ? parcours.NumeroCourant : 0;
}
