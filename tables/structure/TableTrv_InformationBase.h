#pragma once
// The history of a base: one line per operation performed on it (creation,
// conversion, import), with its result, the application that ran it and the
// version of the base concerned, most recent first in the date index. A new
// line describes the running application and the current instant. Main
// thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_InformationBase.h"

struct TypeInformationBase {
  uint32_t Ident;
  TDateTime Date;
  TypeInfoBaseOperation Operation;
  TypeInfoBaseResultatOperation ResultatOperation;
  Chaine ComplementInfo;
  TypeInfoBaseApplication ApplicationInfo;
  TypeInfoBaseVersion BaseInfo;
};
MK_TYPEINFO_RECORD(TypeInformationBase, MK_CHAMP(TypeInformationBase, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInformationBase, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInformationBase, Operation, &TypeInfo_TypeInfoBaseOperation),
                   MK_CHAMP(TypeInformationBase, ResultatOperation, &TypeInfo_TypeInfoBaseResultatOperation),
                   MK_CHAMP(TypeInformationBase, ComplementInfo, &TypeInfo_String),
                   MK_CHAMP(TypeInformationBase, ApplicationInfo, &TypeInfo_TypeInfoBaseApplication),
                   MK_CHAMP(TypeInformationBase, BaseInfo, &TypeInfo_TypeInfoBaseVersion));
MK_DECLARER_ARTICLE(TypeInformationBase);

class TXiInformationBase_Base : public TXiClientServeur<TypeInformationBase> {
  MK_CLASSE(TXiInformationBase_Base);

 public:
  TXiInformationBase_Base();

  TIndexComparaison<TypeInformationBase>* FIndexDate;  // "!Date", Operation, ResultatOperation
};

class TXiInformationBase : public TXiInformationBase_Base {
  MK_CLASSE(TXiInformationBase);

 public:
  TXiInformationBase();

  // A line of the running application: result IBR_Ok, its version cut to
  // four numbers, product, kind (0 to 8, else IBTA_NonDefini) and title from
  // the registered application information (version cleared and
  // IBTA_NonDefini without one), the distribution country, now.
  void InitialiserArticle(TypeInformationBase& AArticle) override;
  using TXiInformationBase_Base::InitialiserArticle;

  // The date of the earliest operation (last of the date index); 0 when the
  // history is empty.
  TDateTime DatePremiereOperation();
};
