#include "foundation/SerialisationAuto.h"

#include <vector>

#include "foundation/RessourcesFondation.h"
#include "foundation/SerialisateurParametreRecord.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/TypeInfo.h"

MK_DEFINIR_CLASSE(SerialisationAuto, TObject, nullptr)

namespace {

[[noreturn]] void RefuserChamp(const Chaine& AChemin) {
  throw EArgumentException(Format(LoadResString(rsChampHorsEnregistrement), {AChemin}));
}

// A raw serialiser of the size a kind calls for, never more than the type
// itself holds: a value wider than its type would be read from, or written
// over, the bytes that follow it.
IPtr<ISerialisateurParametre> Raw(int32_t ATailleGenre, const TTypeInfo& AType) {
  int32_t taille = ATailleGenre;
  if (AType.Taille > 0 && AType.Taille < taille) taille = AType.Taille;
  return IPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(taille));
}

int32_t TailleOrdinal(TOrdType AType) {
  switch (AType) {
    case otSByte:
    case otUByte:
      return 1;
    case otSWord:
    case otUWord:
      return 2;
    case otSLong:
    case otULong:
      return 4;
  }
  return 4;
}

int32_t TailleFlottant(TFloatType AType) {
  switch (AType) {
    case ftSingle:
      return 4;
    case ftDouble:
      return 8;
    case ftExtended:
      return 10;
    case ftComp:
    case ftCurr:
      return 8;
  }
  return 8;
}

// The element of an array serialiser: named "Elements", full name
// AChemin + ".Elements", within APas bytes.
void PreparerElement(TSerialisateurParametreTableau& ATableau, const Chaine& AChemin,
                     const IPtr<ISerialisateurParametre>& ASerialisateur, int32_t APas) {
  ATableau.FElement->FNomComplet = AChemin + u".Elements";
  if (ASerialisateur && APas > 0 && ASerialisateur->GetTaille() > APas) RefuserChamp(ATableau.FElement->FNomComplet);
  ATableau.SetSerialisateurElement(ASerialisateur.get());
  ATableau.SetPasElements(APas);
}

IPtr<ISerialisateurParametre> CreerRecord(const Chaine& AChemin, const TTypeInfo& AType, IInfosADeclarer* ADeclarer) {
  const TypeInfoEnregistrement info = SerialisationAuto::LireInfoEnregistrement(&AType);
  IPtr<TSerialisateurParametreRecord> record(new TSerialisateurParametreRecord());
  record->FTaille = info.TailleTotale;
  record->FChamps->SetNombre(static_cast<int32_t>(info.InfoChamps.size()));
  for (size_t i = 0; i < info.InfoChamps.size(); ++i) {
    const TypeInfoChampEnregistement& entree = info.InfoChamps[i];
    TInfoParametreServiceInvocable* champ = record->FChamps->GetParametre(static_cast<int32_t>(i));
    champ->FNom = entree.Nom;
    champ->FNomComplet = AChemin + u"." + entree.Nom;
    champ->FPosition = entree.Offset;
    // A typed field travels by its own type's serialiser: a Boolean or a
    // one-byte enumeration is one byte, whatever gap follows it. Only an
    // untyped entry is copied as the bytes of its whole place, gap included.
    IPtr<ISerialisateurParametre> serialisateur =
        entree.PtrInfoChamp != nullptr
            ? SerialisationAuto::CreerSerialisateur(champ->FNomComplet, entree.PtrInfoChamp, ADeclarer)
            : IPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(entree.Taille));
    if (serialisateur && serialisateur->GetTaille() > entree.Taille) RefuserChamp(champ->FNomComplet);
    champ->SetSerialisateur(serialisateur.get());
  }
  return IPtr<ISerialisateurParametre>(record.get());
}

}  // namespace

TypeInfoEnregistrement SerialisationAuto::LireInfoEnregistrement(const TTypeInfo* ATypeInfo) {
  TypeInfoEnregistrement info;
  info.TailleTotale = ATypeInfo->Taille;
  for (int32_t i = 0; i < ATypeInfo->NombreChamps; ++i) {
    const TChampTypeInfo& champ = ATypeInfo->Champs[i];
    if (champ.Offset < 0 || champ.Offset > info.TailleTotale) RefuserChamp(Chaine(ATypeInfo->Nom) + u"." + champ.Nom);
    if (!info.InfoChamps.empty() && champ.Offset <= info.InfoChamps.back().Offset) {
      // The variant part has begun: it is kept as one untyped block from the
      // first field it overlays to the end of the record.
      size_t premier = info.InfoChamps.size();
      while (premier > 0 && info.InfoChamps[premier - 1].Offset >= champ.Offset) --premier;
      info.InfoChamps.resize(premier + 1);
      info.InfoChamps[premier] =
          TypeInfoChampEnregistement{nullptr, champ.Offset, 0, Chaine(u"PartieVariable") + ATypeInfo->Nom};
      break;
    }
    info.InfoChamps.push_back(TypeInfoChampEnregistement{champ.Type, champ.Offset, 0, champ.Nom});
  }
  for (size_t i = 0; i < info.InfoChamps.size(); ++i) {
    const int32_t fin = i + 1 < info.InfoChamps.size() ? info.InfoChamps[i + 1].Offset : info.TailleTotale;
    info.InfoChamps[i].Taille = fin - info.InfoChamps[i].Offset;
  }
  return info;
}

IPtr<ISerialisateurParametre> SerialisationAuto::CreerSerialisateur(const Chaine& AChemin, const TTypeInfo* ATypeInfo,
                                                                    IInfosADeclarer* ADeclarer) {
  if (ATypeInfo == nullptr) return nullptr;
  const TTypeInfo& type = *ATypeInfo;
  switch (type.Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkWChar:
      return Raw(TailleOrdinal(type.TypeOrdinal), type);
    case tkFloat:
      return Raw(TailleFlottant(type.TypeFlottant), type);
    case tkInt64:
      return Raw(8, type);
    case tkSet:
      return Raw(TailleEnsemble(type), type);
    case tkClass:
      if (ADeclarer != nullptr && type.Classe != nullptr) ADeclarer->Declarer(type.Classe());
      return IPtr<ISerialisateurParametre>(new TSerialisateurParametreObject());
    case tkWString:
      return IPtr<ISerialisateurParametre>(new TSerialisateurParametreWideString());
    case tkUString:
      return IPtr<ISerialisateurParametre>(new TSerialisateurParametreString());
    case tkInterface:
      return IPtr<ISerialisateurParametre>(new TSerialisateurParametreInterface(type.Guid));
    case tkArray: {
      if (type.TypeElement == nullptr)
        return IPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(type.Taille));
      IPtr<TSerialisateurParametreTableauTailleFixe> tableau(
          new TSerialisateurParametreTableauTailleFixe(type.NombreElements));
      const int32_t pas = type.NombreElements > 0 ? type.Taille / type.NombreElements : type.TypeElement->Taille;
      PreparerElement(*tableau, AChemin, CreerSerialisateur(AChemin + u".Elements", type.TypeElement, ADeclarer), pas);
      return IPtr<ISerialisateurParametre>(tableau.get());
    }
    case tkDynArray: {
      IPtr<TSerialisateurParametreTableauDynamique> tableau(new TSerialisateurParametreTableauDynamique());
      tableau->SetTypeTableau(ATypeInfo);
      const int32_t pas = type.Tableau != nullptr ? type.Tableau->TailleElement : 0;
      PreparerElement(*tableau, AChemin,
                      type.TypeElement != nullptr
                          ? CreerSerialisateur(AChemin + u".Elements", type.TypeElement, ADeclarer)
                          : IPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(pas)),
                      pas);
      return IPtr<ISerialisateurParametre>(tableau.get());
    }
    case tkRecord:
      return CreerRecord(AChemin, type, ADeclarer);
    default:
      return nullptr;
  }
}

IPtr<ISerialisateurParametre> SerialisationAuto::CreerSerialisateurTableauOuvert(const Chaine& AChemin,
                                                                                 const TTypeInfo* ATypeElement,
                                                                                 IInfosADeclarer* ADeclarer) {
  IPtr<TSerialisateurParametreTableauOuvert> tableau(new TSerialisateurParametreTableauOuvert());
  PreparerElement(*tableau, AChemin, CreerSerialisateur(AChemin + u".Elements", ATypeElement, ADeclarer),
                  ATypeElement != nullptr ? ATypeElement->Taille : 0);
  return IPtr<ISerialisateurParametre>(tableau.get());
}
