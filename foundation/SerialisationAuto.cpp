#include "foundation/SerialisationAuto.h"

#include <algorithm>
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

// Size and alignment of a type in the records of the main server, a 32-bit
// program aligning each field on its own size up to 8 bytes: references
// (strings, interfaces, objects, dynamic arrays, pointers) take 4 bytes
// there, 8 or more here, so the alignment gaps around them differ. The gap
// after a field held as plain bytes travels with it, so its place on the
// wire is computed on that layout, never on ours.
struct TypeDisposition {
  int32_t Taille = 0;
  int32_t Alignement = 1;
};

TypeDisposition DispositionServeur(const TTypeInfo& AType);

int32_t Aligner(int32_t AValeur, int32_t AAlignement) {
  return AAlignement <= 1 ? AValeur : (AValeur + AAlignement - 1) / AAlignement * AAlignement;
}

// The offsets of a record's fields on the main server's layout, and the
// record's size there; empty when the record has a variant part (its
// fields overlay each other) or a field of unknown layout: such records
// hold no reference and keep our own offsets.
bool OffsetsServeur(const TTypeInfo& AType, std::vector<int32_t>& AOffsets, TypeDisposition& ADisposition) {
  AOffsets.clear();
  int32_t position = 0;
  int32_t alignement = 1;
  int32_t precedent = -1;
  for (int32_t i = 0; i < AType.NombreChamps; ++i) {
    const TChampTypeInfo& champ = AType.Champs[i];
    if (champ.Type == nullptr || champ.Offset <= precedent) return false;
    precedent = champ.Offset;
    const TypeDisposition disposition = DispositionServeur(*champ.Type);
    if (disposition.Taille <= 0) return false;
    position = Aligner(position, disposition.Alignement);
    AOffsets.push_back(position);
    position += disposition.Taille;
    if (disposition.Alignement > alignement) alignement = disposition.Alignement;
  }
  ADisposition.Alignement = alignement;
  ADisposition.Taille = Aligner(position, alignement);
  return true;
}

TypeDisposition DispositionServeur(const TTypeInfo& AType) {
  switch (AType.Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkWChar: {
      const int32_t taille = TailleOrdinal(AType.TypeOrdinal);
      return {taille, taille};
    }
    case tkFloat: {
      const int32_t taille = TailleFlottant(AType.TypeFlottant);
      return {taille, taille == 4 ? 4 : 8};
    }
    case tkInt64:
      return {8, 8};
    case tkSet: {
      const int32_t taille = TailleEnsemble(AType);
      return {taille, taille == 1 || taille == 2 || taille == 4 ? taille : 1};
    }
    case tkString:
      return {AType.Taille, 1};
    case tkMethod:
      return {8, 4};
    case tkVariant:
      return {16, 8};
    case tkArray: {
      if (AType.TypeElement == nullptr || AType.NombreElements <= 0) return {AType.Taille, 1};
      const TypeDisposition element = DispositionServeur(*AType.TypeElement);
      return {element.Taille * AType.NombreElements, element.Alignement};
    }
    case tkRecord: {
      std::vector<int32_t> offsets;
      TypeDisposition disposition;
      if (OffsetsServeur(AType, offsets, disposition)) return disposition;
      return {AType.Taille, 1};
    }
    case tkUnknown:
      return {AType.Taille, 1};
    default:
      // References: strings, interfaces, objects, dynamic arrays, pointers.
      return {4, 4};
  }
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
    IPtr<ISerialisateurParametre> serialisateur =
        entree.PtrInfoChamp != nullptr
            ? SerialisationAuto::CreerSerialisateur(champ->FNomComplet, entree.PtrInfoChamp, ADeclarer)
            : IPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(entree.TailleTransmise));
    if (serialisateur && serialisateur->GetTaille() > entree.Taille) RefuserChamp(champ->FNomComplet);
    // A field held as plain bytes takes its whole place, the alignment gap
    // after it included, as the record's bytes are laid out on the wire.
    if (auto* raw = dynamic_cast<TSerialisateurParametreRaw*>(serialisateur.get())) raw->FTaille = entree.TailleTransmise;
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
    info.InfoChamps[i].TailleTransmise = info.InfoChamps[i].Taille;
  }
  std::vector<int32_t> offsets;
  TypeDisposition disposition;
  if (OffsetsServeur(*ATypeInfo, offsets, disposition) && offsets.size() == info.InfoChamps.size()) {
    for (size_t i = 0; i < offsets.size(); ++i) {
      const int32_t fin = i + 1 < offsets.size() ? offsets[i + 1] : disposition.Taille;
      // Never more than our own place: the bytes are read from, and written
      // into, the field's place in our record.
      info.InfoChamps[i].TailleTransmise = std::min(fin - offsets[i], info.InfoChamps[i].Taille);
    }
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
