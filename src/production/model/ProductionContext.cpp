#include "production/model/ProductionContext.h"

namespace vs {
namespace {

IProductionContext*& InstalledContext() {
    static IProductionContext* installed = nullptr;
    return installed;
}

}  // namespace

IProductionContext& CurrentProductionContext() {
    if (IProductionContext* installed = InstalledContext()) {
        return *installed;
    }
    static DefaultProductionContext fallback;
    return fallback;
}

void SetProductionContext(IProductionContext* context) {
    InstalledContext() = context;
}

ScopedProductionContext::ScopedProductionContext(IProductionContext& context)
    : m_Previous(InstalledContext()) {
    InstalledContext() = &context;
}

ScopedProductionContext::~ScopedProductionContext() {
    InstalledContext() = m_Previous;
}

}  // namespace vs
