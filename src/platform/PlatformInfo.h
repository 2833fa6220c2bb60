#pragma once

namespace platform {

// The runtime platform. The desktop build is the development environment.
enum class RuntimePlatform {
    Development,
    Android,
    IPhone,
};

inline RuntimePlatform currentRuntimePlatform()
{
#if defined(Q_OS_ANDROID) || defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(Q_OS_IOS)
    return RuntimePlatform::IPhone;
#else
    return RuntimePlatform::Development;
#endif
}

} // namespace platform
